#!/usr/bin/env bash
# Installs every system package the build, the program and the tests need (Debian 12 or later).
# With --fuzz, also clang and its sanitizer and libFuzzer runtimes (scripts/fuzz.sh).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-translations-l10n
  libgtest-dev libgmock-dev
  fonts-liberation2 python3-fonttools
  xvfb xauth imagemagick poppler-utils
  openbox x11-utils xdotool
  hunspell hunspell-fr python3-grammalecte
  desktop-file-utils appstream dpkg-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
