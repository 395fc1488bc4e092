#!/usr/bin/env bash
# Installs everything the build, the tests and the program need on Debian 12.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  xvfb xauth x11-utils xdotool openbox
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and need root to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The window tests show money in the en_US locale.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf-\?8'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: the en_US.UTF-8 locale is missing and needs root to generate" >&2
    exit 1
  fi
  localedef -i en_US -f UTF-8 en_US.UTF-8
fi
