#!/usr/bin/env bash
# Renders the committed PNG icons (packaging/icons/NxN/org.quorvix.Quorvix.png)
# from the hand-drawn SVG, so that the build itself needs no SVG renderer.
# Run again after changing packaging/icons/org.quorvix.Quorvix.svg.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
icons="$root/packaging/icons"
"$root/scripts/deps.sh" librsvg2-bin
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        "$icons/org.quorvix.Quorvix.svg" -o "$icons/${size}x${size}/org.quorvix.Quorvix.png"
done
echo "icons written to $icons"
