#!/usr/bin/env bash
# Takes a picture of the main window on a virtual X server (Xvfb): the
# program with the shipped catalogue, converting 5 ft 3 in into metres.
#
#   scripts/screenshot.sh [PICTURE] [LANG] [MENU]
#
# PICTURE defaults to docs/mainwindow.png. LANG is the locale the program
# starts under (default C; de_DE.UTF-8 shows it in German, as the language
# follows the locale when none is stored). MENU, a letter such as "f" or "e",
# opens that main menu with Alt before the picture is taken; the picture
# then shows the screen around the window, so that the menu is in it.
# QUORVIX_SCREENSHOT_COLOR="#RRGGBB" stores that background colour first,
# as the user's choice in the preferences would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
out="$(realpath -m "${1:-$root/docs/mainwindow.png}")"
locale="${2:-C}"
menu="${3:-}"

"$root/scripts/deps.sh" xvfb xauth xdotool imagemagick
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvix quorvix_data

# A throw-away home, so that the picture does not depend on (or change) the
# settings of whoever runs this.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
mkdir -m 700 "$home/runtime"
if [ -n "${QUORVIX_SCREENSHOT_COLOR:-}" ]; then
    mkdir -p "$home/config/Halvek"
    printf '[General]\nColor=%s\n' "$QUORVIX_SCREENSHOT_COLOR" >"$home/config/Halvek/Quorvix.conf"
fi

export QUORVIX_PROGRAM="$build/bin/quorvix" QUORVIX_PICTURE="$out" QUORVIX_MENU="$menu"
env -u U3_APP_DATA_PATH -u LC_ALL -u LANGUAGE LANG="$locale" HOME="$home" \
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
if [ -n "$QUORVIX_MENU" ]; then
    xdotool key "alt+$QUORVIX_MENU"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 120))+$((X > 20 ? X - 20 : 0))+$((Y > 20 ? Y - 20 : 0))" +repage "$QUORVIX_PICTURE"
    xdotool key Escape
else
    import -window "$wid" "$QUORVIX_PICTURE"
fi
"$QUORVIX_PROGRAM" -stop
wait
'
echo "wrote $out"
