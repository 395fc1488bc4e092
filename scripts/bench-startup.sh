#!/usr/bin/env bash
# Measures the time from process start to the main window's first paint.
#
#   bash scripts/bench-startup.sh [program] [runs]
#
# program defaults to build/bin/orvale-baccarat, runs to 7. Each run starts the
# program in a fresh program folder whose settings skip the start screen, under
# a virtual X server when Xvfb is installed (else the offscreen platform), and
# reads the time the program prints when its main window first paints
# (ORVALE_TRACE_STARTUP). Prints every run, the median and the worst.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/bin/orvale-baccarat}
runs=${2:-7}
target_ms=500

if [ ! -x "$program" ]; then
  echo "bench-startup: $program not found; build first (bash scripts/build.sh)" >&2
  exit 1
fi
program=$(realpath "$program")

# One virtual display for all the runs, so that its start-up is not counted.
if [ -z "${ORVALE_BENCH_INSIDE:-}" ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  ORVALE_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program" "$runs"
fi
if [ -n "${DISPLAY:-}" ]; then
  platform=xcb
else
  platform=offscreen
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

millis() { date +%s%3N; }

results=()
for ((run = 1; run <= runs; ++run)); do
  folder="$work/run$run"
  mkdir "$folder"
  cp "$program" "$folder/orvale-baccarat"
  printf '[Misc]\r\nNerodik=1\r\n' >"$folder/BACCARAT.INI"
  for file in BACCARAT.HLP; do
    [ -f "$(dirname "$program")/$file" ] && cp "$(dirname "$program")/$file" "$folder/"
  done

  : >"$folder/trace"
  started=$(millis)
  ORVALE_TRACE_STARTUP=1 QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR="$work/runtime" \
    "$folder/orvale-baccarat" >"$folder/trace" 2>/dev/null &
  pid=$!
  painted=""
  for ((wait = 0; wait < 200; ++wait)); do
    painted=$(awk '/^orvale-startup main window painted/ { print $5; exit }' "$folder/trace")
    [ -n "$painted" ] && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$painted" ]; then
    echo "run $run: the main window did not paint within 10 s" >&2
    exit 1
  fi
  elapsed=$((painted - started))
  results+=("$elapsed")
  echo "run $run: ${elapsed} ms"
done

sorted=($(printf '%s\n' "${results[@]}" | sort -n))
median=${sorted[$(((${#sorted[@]} - 1) / 2))]}
worst=${sorted[$((${#sorted[@]} - 1))]}
echo "start-up to main window painted ($platform): median ${median} ms, worst ${worst} ms over $runs runs (target under ${target_ms} ms)"
if [ "$median" -ge "$target_ms" ]; then
  echo "bench-startup: median above the target" >&2
  exit 2
fi
