#!/usr/bin/env bash
# Writes the readability table of every reading-speed text of both libraries
# into docs/atelier.md, between its two markers. Builds the atelier first; the
# texts are compiled into a temporary folder, the build's data are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
[ -d build ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target atelier
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
build/bin/atelier --lisibilite docs/atelier.md data "$scratch"
