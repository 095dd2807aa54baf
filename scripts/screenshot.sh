#!/usr/bin/env bash
# Takes pictures of the program on a virtual X server (Xvfb), with the
# shipped catalogue.
#
#   scripts/screenshot.sh [OUT]
#       the main window converting 5 ft 3 in into metres
#       (default docs/mainwindow.png)
#   scripts/screenshot.sh --rates [START_OUT [PROGRESS_OUT]]
#       the currency-update dialog: its start page with the pointer on the
#       ECB item, and its progress page after an update from a server on
#       127.0.0.1 that serves tests/data/ecb/eurofxref-daily-2026-05-28.xml
#       (default docs/ratesdialog-start.png, docs/ratesdialog-progress.png)
#
# QUORVIX_SCREENSHOT_LANG sets the locale the program starts in (default
# C, English; de_DE.UTF-8 shows it in German).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"

scene=mainwindow
if [ "${1:-}" = "--rates" ]; then
    scene=rates
    shift
    out="$(realpath -m "${1:-$root/docs/ratesdialog-start.png}")"
    out2="$(realpath -m "${2:-$root/docs/ratesdialog-progress.png}")"
else
    out="$(realpath -m "${1:-$root/docs/mainwindow.png}")"
    out2=""
fi

"$root/scripts/deps.sh" xvfb xauth xdotool imagemagick
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvix quorvix_data

# A throw-away home, so that the pictures do not depend on (or change) the
# settings and currency file of whoever runs this.
home="$(mktemp -d)"
server=""
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
mkdir -m 700 "$home/runtime"

ecb_url=""
if [ "$scene" = rates ]; then
    # The ECB feed from a server on 127.0.0.1 at a free port.
    python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
' "$root/tests/data/ecb" >"$home/port" 2>/dev/null &
    server=$!
    for _ in $(seq 50); do [ -s "$home/port" ] && break; sleep 0.1; done
    [ -s "$home/port" ] || { echo "screenshot: the feed server did not start" >&2; exit 1; }
    ecb_url="http://127.0.0.1:$(head -n 1 "$home/port")/eurofxref-daily-2026-05-28.xml"
fi

export QUORVIX_PROGRAM="$build/bin/quorvix" QUORVIX_PICTURE="$out" QUORVIX_PICTURE2="$out2"
export QUORVIX_SCENE="$scene" QUORVIX_ECB_URL="$ecb_url"
env -u U3_APP_DATA_PATH -u LC_ALL -u LANGUAGE LANG="${QUORVIX_SCREENSHOT_LANG:-C}" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
set -euo pipefail
# The first window whose title matches, waited for.
find_window() {
    local wid=""
    for _ in $(seq 100); do
        wid="$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "screenshot: no window named $1 appeared" >&2; exit 1; }
    echo "$wid"
}
"$QUORVIX_PROGRAM" &
wid="$(find_window "^Quorvix!\$")"
sleep 0.5
xdotool windowfocus --sync "$wid"
if [ "$QUORVIX_SCENE" = mainwindow ]; then
    # Typing feet while converting metres into feet makes the units trade
    # places, so the metres show at once.
    xdotool type --delay 60 "5 ft 3 in"
    sleep 0.5
    import -window "$wid" "$QUORVIX_PICTURE"
else
    # Euros into dollars, then File > Update Exchange Rates.
    xdotool type --delay 60 "100 EUR"
    xdotool key Tab
    sleep 0.3
    case "$LANG" in de*) xdotool key alt+d ;; *) xdotool key alt+f ;; esac
    sleep 0.3
    xdotool key Return
    dialog="$(find_window "^(Internet Currency Update|Währungskurse aktualisieren)\$")"
    sleep 0.5
    # The pointer on the ECB item: the start page with its hover look.
    xdotool mousemove --window "$dialog" 220 110
    sleep 0.5
    import -window "$dialog" "$QUORVIX_PICTURE"
    xdotool click 1
    sleep 2
    xdotool mousemove --window "$dialog" 200 300
    sleep 0.3
    import -window "$dialog" "$QUORVIX_PICTURE2"
    xdotool key Return
    sleep 0.5
fi
"$QUORVIX_PROGRAM" -stop
wait
'
echo "wrote $out${out2:+ and $out2}"
