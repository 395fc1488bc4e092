#!/usr/bin/env bash
# Saves pictures of the artwork and the windows into a folder, to look at.
#
#   bash scripts/screenshots.sh [folder]      (folder defaults to build/screenshots)
#
# Builds, runs the picture program (the artwork on sheets, the table laid out
# and in play), then the window tests, which save their own pictures when
# ORVALE_SCREENSHOTS names a folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
folder=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$folder"
export ORVALE_SCREENSHOTS="$folder" QT_QPA_PLATFORM=offscreen
build/bin/orvale_screenshots
(cd build && ctest -j"$(nproc)" --timeout 600 -E '^(engine|e2e)\.' >/dev/null) ||
  echo "screenshots: some window tests failed; run bash scripts/test.sh" >&2
ls "$folder"
