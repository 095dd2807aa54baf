#!/usr/bin/env bash
# Takes a picture of the main window on a virtual X server (Xvfb): the
# program with the shipped catalogue, converting 5 ft 3 in into metres.
# Writes docs/mainwindow.png, or the file named as the first argument.
# A second argument picks another scene:
#   favourites-menu    three stored favourites, the Favorites menu open
#                      with the second one active
#   favourites-dialog  the same favourites in the favourites dialog
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
out="$(realpath -m "${1:-$root/docs/mainwindow.png}")"
scene="${2:-window}"
case "$scene" in
    window|favourites-menu|favourites-dialog) ;;
    *) echo "screenshot: unknown scene $scene" >&2; exit 2 ;;
esac

"$root/scripts/deps.sh" xvfb xauth xdotool imagemagick
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quorvix quorvix_data

# A throw-away home, so that the picture does not depend on (or change) the
# settings of whoever runs this.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
mkdir -m 700 "$home/runtime"
if [ "$scene" != window ]; then
    # Favourites as the program stores them in normal mode.
    mkdir -p "$home/config/Halvek"
    printf '%s\n' '[Favorites]' \
        '00.cat=length' '00.from=metre' '00.to=foot' \
        '01.cat=temperature' '01.from=degree Celsius' '01.to=degree Fahrenheit' \
        '02.cat=currencies' '02.from=euro' '02.to=US dollar' \
        'Count=3' > "$home/config/Halvek/Quorvix.conf"
fi

export QUORVIX_PROGRAM="$build/bin/quorvix" QUORVIX_PICTURE="$out" QUORVIX_SCENE="$scene"
env -u U3_APP_DATA_PATH -u LC_ALL -u LANGUAGE LANG=C HOME="$home" \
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
case "$QUORVIX_SCENE" in
window)
    import -window "$wid" "$QUORVIX_PICTURE" ;;
favourites-menu)
    # Help by its accelerator, then one menu to the left: Favorites; then
    # from its first command down past the second to the second favourite.
    xdotool key --delay 150 alt+h Left Home Down Down Down
    sleep 0.5
    # The menu is a window of its own: the whole screen, cut to the box
    # around the windows of the program.
    import -window root "$QUORVIX_PICTURE.full.png"
    left=100000 top=100000 right=0 bottom=0
    for id in $(xdotool search --onlyvisible --pid "$!" 2>/dev/null) "$wid"; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" -gt 1 ] || continue
        left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
        right=$((X + WIDTH > right ? X + WIDTH : right))
        bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
    done
    convert "$QUORVIX_PICTURE.full.png" -crop "$((right - left))x$((bottom - top))+$left+$top" \
        +repage "$QUORVIX_PICTURE"
    rm -f "$QUORVIX_PICTURE.full.png"
    xdotool key Escape Escape ;;
favourites-dialog)
    xdotool key --delay 150 alt+h Left Home Down Return
    dialog=""
    for _ in $(seq 50); do
        dialog="$(xdotool search --name "^Manage Your Favorites\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || { echo "screenshot: the favourites dialog did not appear" >&2; exit 1; }
    sleep 0.5
    import -window "$dialog" "$QUORVIX_PICTURE"
    xdotool key Escape ;;
esac
"$QUORVIX_PROGRAM" -stop
wait
'
echo "wrote $out"
