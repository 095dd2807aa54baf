#!/usr/bin/env bash
# Takes a picture of the main window on a virtual X server (Xvfb): the
# program with the shipped catalogue, converting 5 ft 3 in into metres.
# Writes docs/mainwindow.png, or the file named as the first argument;
# QUORVIX_SCREENSHOT_LANG sets the locale (LANG) the program runs under.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
out="$(realpath -m "${1:-$root/docs/mainwindow.png}")"

"$root/scripts/deps.sh" xvfb xauth xdotool imagemagick
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvix quorvix_data

# A throw-away home, so that the picture does not depend on (or change) the
# settings of whoever runs this.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
mkdir -m 700 "$home/runtime"

export QUORVIX_PROGRAM="$build/bin/quorvix" QUORVIX_PICTURE="$out"
env -u U3_APP_DATA_PATH -u LC_ALL -u LANGUAGE LANG="${QUORVIX_SCREENSHOT_LANG:-C}" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
set -euo pipefail
"$QUORVIX_PROGRAM" &
wid=""
for _ in $(seq 100); do
    wid="$(xdotool search --name "^Quorvix!\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5
# Typing feet while converting metres into feet makes the units trade
# places, so the metres show at once.
xdotool windowfocus --sync "$wid"
xdotool type --delay 60 "5 ft 3 in"
sleep 0.5
import -window "$wid" "$QUORVIX_PICTURE"
"$QUORVIX_PROGRAM" -stop
wait
'
echo "wrote $out"
