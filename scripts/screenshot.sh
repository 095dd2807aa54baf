#!/usr/bin/env bash
# Takes a picture of the program on a virtual X server (Xvfb), with the
# shipped catalogue and language files, driven by the keyboard:
#
#   scripts/screenshot.sh [PICTURE] [SCENE]
#
# SCENE is one of
#   main         the main window converting 5 ft 3 in into metres
#                (default picture docs/mainwindow.png)
#   preferences  the Preferences dialog with its language list open
#                (docs/preferences.png)
#   french       the main window after choosing "Français" in the
#                Preferences dialog, converting 5 ft 3 in
#                (docs/mainwindow-fr.png)
#   about        the About box (docs/about.png)
#   favourites-menu    three stored favourites, the Favorites menu open
#                      with the second one active (docs/favourites-menu.png)
#   favourites-dialog  the same favourites in the favourites dialog
#                      (docs/favourites-dialog.png)
#   other-category  "65 mph" typed into the Length window: the status bar
#                names Speed (docs/mainwindow-other-category.png)
#   rates        the currency-update dialog: its start page with the
#                pointer on the ECB item (docs/ratesdialog-start.png), and
#                its progress page after an update from a server on
#                127.0.0.1 serving tests/data/ecb/eurofxref-daily-2026-05-28.xml
#                (the same name with -start replaced by -progress)
#   rates-updating  the currency-update dialog in German while an update
#                runs, its server on 127.0.0.1 holding the answer back
#                (docs/ratesdialog-de-updating.png)
#   rates-french the currency-update dialog's start page after choosing
#                "Français" in the Preferences dialog
#                (docs/ratesdialog-fr.png)
#   colour-german  the colour dialog that the colour button of the
#                Preferences dialog opens, in German
#                (docs/colordialog-de.png)
# An empty PICTURE takes the scene's default.
# QUORVIX_SCREENSHOT_LANG sets the locale (LANG) the program runs under
# (default C; de_DE.UTF-8 shows it in German, as the language follows the
# locale when none is stored). QUORVIX_SCREENSHOT_MENU, a letter such as "f"
# or "e", opens that main menu with Alt before the main window's picture is
# taken; the picture then shows the screen around the window, so that the
# menu is in it. QUORVIX_SCREENSHOT_COLOR="#RRGGBB" stores that background
# colour first, as the user's choice in the preferences would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
scene="${2:-main}"
case "$scene" in
    main) default="mainwindow.png" ;;
    preferences) default="preferences.png" ;;
    french) default="mainwindow-fr.png" ;;
    about) default="about.png" ;;
    favourites-menu) default="favourites-menu.png" ;;
    favourites-dialog) default="favourites-dialog.png" ;;
    rates) default="ratesdialog-start.png" ;;
    other-category) default="mainwindow-other-category.png" ;;
    rates-updating) default="ratesdialog-de-updating.png" ;;
    rates-french) default="ratesdialog-fr.png" ;;
    colour-german) default="colordialog-de.png" ;;
    *) echo "screenshot: unknown scene '$scene'" >&2; exit 2 ;;
esac
picture="${1:-}"
out="$(realpath -m "${picture:-$root/docs/$default}")"
out2="${out/-start/-progress}"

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
if [ -n "${QUORVIX_SCREENSHOT_COLOR:-}" ]; then
    mkdir -p "$home/config/Halvek"
    printf '[General]\nColor=%s\n' "$QUORVIX_SCREENSHOT_COLOR" >"$home/config/Halvek/Quorvix.conf"
fi

case "$scene" in favourites-*)
    # Favourites as the program stores them in normal mode.
    mkdir -p "$home/config/Halvek"
    printf '%s\n' '[Favorites]' \
        '00.cat=length' '00.from=metre' '00.to=foot' \
        '01.cat=temperature' '01.from=degree Celsius' '01.to=degree Fahrenheit' \
        '02.cat=currencies' '02.from=euro' '02.to=US dollar' \
        'Count=3' >>"$home/config/Halvek/Quorvix.conf"
esac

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

if [ "$scene" = rates-updating ]; then
    # A feed server on 127.0.0.1 that holds every answer back for a while,
    # so that the dialog is caught while it waits.
    python3 -c '
import http.server, sys, time
class Slow(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        time.sleep(6)
        self.send_error(404)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Slow)
print(server.server_address[1], flush=True)
server.serve_forever()
' >"$home/port" 2>/dev/null &
    server=$!
    for _ in $(seq 50); do [ -s "$home/port" ] && break; sleep 0.1; done
    [ -s "$home/port" ] || { echo "screenshot: the feed server did not start" >&2; exit 1; }
    ecb_url="http://127.0.0.1:$(head -n 1 "$home/port")/eurofxref-daily.xml"
    QUORVIX_SCREENSHOT_LANG="${QUORVIX_SCREENSHOT_LANG:-de_DE.UTF-8}"
fi
[ "$scene" != colour-german ] || QUORVIX_SCREENSHOT_LANG="${QUORVIX_SCREENSHOT_LANG:-de_DE.UTF-8}"

export QUORVIX_PROGRAM="$build/bin/quorvix" QUORVIX_PICTURE="$out" QUORVIX_PICTURE2="$out2"
export QUORVIX_SCENE="$scene" QUORVIX_MENU="${QUORVIX_SCREENSHOT_MENU:-}" QUORVIX_ECB_URL="$ecb_url"
env -u U3_APP_DATA_PATH -u LC_ALL -u LANGUAGE LANG="${QUORVIX_SCREENSHOT_LANG:-C}" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
set -euo pipefail
# The id of the first window whose title is exactly $1, once it shows.
window() {
    local wid=""
    for _ in $(seq 100); do
        wid="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$wid" ] && { echo "$wid"; return; }
        sleep 0.1
    done
    echo "screenshot: the window \"$1\" did not appear (the screen: $QUORVIX_PICTURE.failed.png)" >&2
    import -window root "$QUORVIX_PICTURE.failed.png" || true
    exit 1
}
# The screen area of a window, with what lies over it (an open list).
capture_area() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$QUORVIX_PICTURE"
}
# Typing feet while converting metres into feet makes the units trade
# places, so the metres show at once.
convert_feet() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 60 "5 ft 3 in"
    sleep 0.5
}
open_preferences() {
    xdotool windowfocus --sync "$1"
    xdotool key --delay 150 alt+e p
    window Preferences
}

"$QUORVIX_PROGRAM" &
main="$(window "Quorvix!")"
sleep 0.5
case "$QUORVIX_SCENE" in
favourites-menu)
    xdotool windowfocus --sync "$main"
    # Help by its accelerator, then one menu to the left: Favorites; then
    # from its first command down past the second to the second favourite.
    xdotool key --delay 150 alt+h Left Home Down Down Down
    sleep 0.5
    # The menu is a window of its own: the whole screen, cut to the box
    # around the windows of the program.
    import -window root "$QUORVIX_PICTURE.full.png"
    left=100000 top=100000 right=0 bottom=0
    for id in $(xdotool search --onlyvisible --pid "$!" 2>/dev/null) "$main"; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" -gt 1 ] || continue
        left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
        right=$((X + WIDTH > right ? X + WIDTH : right))
        bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
    done
    convert "$QUORVIX_PICTURE.full.png" -crop "$((right - left))x$((bottom - top))+$left+$top" \
        +repage "$QUORVIX_PICTURE"
    rm -f "$QUORVIX_PICTURE.full.png"
    xdotool key Escape Escape
    ;;
favourites-dialog)
    xdotool windowfocus --sync "$main"
    xdotool key --delay 150 alt+h Left Home Down Return
    dialog="$(window "Manage Your Favorites")"
    sleep 0.5
    import -window "$dialog" "$QUORVIX_PICTURE"
    xdotool key Escape
    ;;
rates)
    # Euros into dollars, then File > Update Exchange Rates.
    xdotool windowfocus --sync "$main"
    xdotool type --delay 60 "100 EUR"
    xdotool key Tab
    sleep 0.3
    case "$LANG" in de*) xdotool key alt+d ;; *) xdotool key alt+f ;; esac
    sleep 0.3
    xdotool key Return
    dialog="$(window "Internet Currency Update" 2>/dev/null || window "Währungskurse aktualisieren")"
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
    ;;
rates-updating)
    # File > Update Exchange Rates (the first command), then the ECB item.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 300 alt+d Return
    dialog="$(window "W.*hrungskurse aktualisieren")"
    sleep 0.5
    xdotool mousemove --window "$dialog" 220 110 click 1
    sleep 1.5
    xdotool mousemove --window "$dialog" 200 300
    sleep 0.5
    import -window "$dialog" "$QUORVIX_PICTURE"
    sleep 6
    xdotool key Return
    sleep 0.5
    ;;
rates-french)
    dialog="$(open_preferences "$main")"
    sleep 0.5
    xdotool key F
    sleep 1
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$main"
    xdotool key --delay 300 alt+f Return
    dialog="$(window "Mise .* Internet")"
    sleep 0.5
    xdotool mousemove --window "$dialog" 220 110
    sleep 0.5
    import -window "$dialog" "$QUORVIX_PICTURE"
    xdotool key Escape
    sleep 0.5
    ;;
colour-german)
    # Bearbeiten > Einstellungen... (the last command, Up from the first);
    # Tab twice from the language list to the colour button, whose Space
    # opens the dialog.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 300 alt+b Up Return
    window Einstellungen >/dev/null
    sleep 0.5
    xdotool key --delay 200 Tab Tab space
    colours="$(window Farbauswahl)"
    sleep 1
    import -window "$colours" "$QUORVIX_PICTURE"
    xdotool key Escape
    sleep 0.5
    xdotool key Escape
    ;;
main)
    convert_feet "$main"
    if [ -n "$QUORVIX_MENU" ]; then
        xdotool key "alt+$QUORVIX_MENU"
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$main")"
        import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 120))+$((X > 20 ? X - 20 : 0))+$((Y > 20 ? Y - 20 : 0))" +repage "$QUORVIX_PICTURE"
        xdotool key Escape
    else
        import -window "$main" "$QUORVIX_PICTURE"
    fi
    ;;
other-category)
    # A unit of another category typed into the Length window: the status
    # bar names it until the field is left.
    xdotool windowfocus --sync "$main"
    xdotool type --delay 60 "65 mph"
    sleep 0.5
    import -window "$main" "$QUORVIX_PICTURE"
    ;;
preferences)
    dialog="$(open_preferences "$main")"
    sleep 0.5
    xdotool key alt+Down
    sleep 0.8
    capture_area "$dialog"
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    ;;
french)
    dialog="$(open_preferences "$main")"
    sleep 0.5
    # The language list has the focus: "F" goes to Français, which takes
    # effect at once; Enter closes the dialog.
    xdotool key F
    sleep 1
    xdotool key Return
    sleep 0.5
    convert_feet "$main"
    import -window "$main" "$QUORVIX_PICTURE"
    ;;
about)
    xdotool windowfocus --sync "$main"
    xdotool key --delay 150 alt+h a
    about="$(window "About Quorvix!")"
    sleep 0.8
    import -window "$about" "$QUORVIX_PICTURE"
    xdotool key Return
    ;;
esac
"$QUORVIX_PROGRAM" -stop
wait
'
if [ "$scene" = rates ]; then echo "wrote $out and $out2"; else echo "wrote $out"; fi
