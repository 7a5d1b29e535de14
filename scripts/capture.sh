#!/usr/bin/env bash
# Runs the real program on a virtual screen with a window manager (openbox)
# as a new family meets it, driving it with the keyboard, and takes three
# screenshots, checking each time which window is on top:
#
#   depart.png       first start: the first-advice window is the topmost
#                    window and the splash is gone ("Non" is then pressed)
#   inscription.png  Alt+G from the follow-up window, then Enter: the
#                    enrolment dialog, filled with 15-letter names
#   suivi.png        Enter enrols her: the follow-up window shows her whole
#                    name
#
#   scripts/capture.sh OUTDIR [WIDTHxHEIGHT] [SCALE]
#
# Needs xvfb-run, openbox, xprop (x11-utils), xdotool and import
# (imagemagick), all installed by scripts/setup.sh. The build folder is
# ODRA_BUILD_DIR, else build/ beside this script's folder.
set -euo pipefail

outdir=$(realpath -m "${1:?folder for the pictures}")
size=${2:-1280x800}
scale=${3:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ODRA_BUILD_DIR:-$here/build}
mkdir -p "$outdir"

if [ -z "${ODRA_CAPTURE_INSIDE:-}" ]; then
  exec env ODRA_CAPTURE_INSIDE=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "capture ${size} x${scale}: $*" >&2
  exit 1
}

# Waits up to 20 s for a command to succeed.
wait_for() {
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The program's windows, bottom first, as "id<TAB>type<TAB>title" lines.
windows() {
  local ids
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ',')
  for id in $ids; do
    local type title
    type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/.*= _NET_WM_WINDOW_TYPE_//p' | cut -d, -f1)
    title=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p')
    printf '%s\t%s\t%s\n' "$id" "$type" "$title"
  done
}
top_title() { windows | tail -n 1 | cut -f3; }
top_is() { [ "$(top_title)" = "$1" ]; }

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  fail "openbox did not start"

household="$work/foyer"
mkdir -p "$household"
QT_SCALE_FACTOR=$scale "$build/bin/odra_famille" --repertoire "$household" >"$work/program.log" 2>&1 &
pids+=($!)

# Takes the screen once `title` is the topmost window and no splash is left.
shot() {
  local title=$1 name=$2
  wait_for top_is "$title" || fail "$name: \"$title\" is not on top: $(windows | tr '\n\t' '; ')"
  if windows | cut -f2 | grep -qx SPLASH; then fail "$name: the splash is still up"; fi
  sleep 0.4
  import -window root "$outdir/$name.png"
  echo "$outdir/$name.png: $title on top"
}
key() {
  sleep 0.3
  xdotool key --clearmodifiers "$@"
}

shot "Premiers conseils" depart
key Escape # "Non", the box left ticked

wait_for top_is "Suivi de la famille" || fail "no follow-up window"
key alt+g
key Return # "Inscription", the first item
wait_for top_is "Inscription" || fail "alt+g then Enter did not open the enrolment dialog"
sleep 0.3
xdotool type --delay 20 "CASTELNAU-MAGNA"
key Tab
xdotool type --delay 20 "Marie-Christine"
key Tab
xdotool type --delay 20 "1980"
key Tab Tab Right space # past "Tutoiement" to the sex: "Féminin"
shot "Inscription" inscription
key Return

shot "Suivi de la famille" suivi
