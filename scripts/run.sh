#!/usr/bin/env bash
# Sets everything up, builds, and runs the program on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/etat_foyer "$@"
