#!/usr/bin/env bash
# Screenshots of the adult "Résumés et réactions" window and of the reading
# book under Xvfb with openbox, at 1280 x 800, at 1280 x 800 scaled 1.5 and at
# 1920 x 1080: scripts/screenshots_exercises.sh [output folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/build/captures}"
mkdir -p "$out"
preview="$here/build/bin/apercu_t_adulte"
[ -x "$preview" ] || { echo "Construisez d'abord le projet (scripts/build.sh)." >&2; exit 1; }
export XDG_DATA_HOME="$(mktemp -d)"
shot() { # window, screen, scale, file
  QT_SCALE_FACTOR="$3" xvfb-run -a -s "-screen 0 $2x24" bash -c "
    openbox >/dev/null 2>&1 & sleep 1.5
    '$preview' '$1' 0 >/dev/null 2>&1 & p=\$!
    sleep 4; import -window root '$out/$4'; kill \$p 2>/dev/null || true"
}
for window in resumes livre; do
  shot "$window" 1280x800 1 "${window}_1280x800.png"
  shot "$window" 1280x800 1.5 "${window}_1280x800_x1.5.png"
  shot "$window" 1920x1080 1 "${window}_1920x1080.png"
done
echo "Captures dans $out"
