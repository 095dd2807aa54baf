#!/usr/bin/env bash
# Redraws the committed pictures: src/app/pictures/bulb.png and the menu
# images in src/controls/pictures. Needs the Qt development packages.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -fPIC -O1 "$root/scripts/pictures/draw_pictures.cpp" -o "$work/draw_pictures" \
    $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$root/src/app/pictures" "$root/src/controls/pictures"
QT_QPA_PLATFORM=offscreen "$work/draw_pictures" "$root/src/app/pictures" "$root/src/controls/pictures"
echo "pictures written"
