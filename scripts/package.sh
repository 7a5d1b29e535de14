#!/usr/bin/env bash
# Builds the Debian package of the program into build/ and lists what it
# holds: odra-famille_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
rm -f build/odra-famille_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/odra-famille_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "Paquet : $deb"
