#!/usr/bin/env bash
# Sets everything up, builds, and runs the program on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# Without a display (a server, a container) the program runs on a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/bin/odra_famille "$@"
fi
exec build/bin/odra_famille "$@"
