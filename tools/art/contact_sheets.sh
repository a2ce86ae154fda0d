#!/bin/sh
# Renders every sprite through SDL2_image (as the game loads them) and makes one
# labelled contact sheet per sprite folder: OUT/sheet_<folder>.png.
# Usage: tools/art/contact_sheets.sh [OUT_DIR]   (default /tmp/korvanta_art)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../../assets/sprites"
out=${1:-/tmp/korvanta_art}
mkdir -p "$out"
status=0
for dir in "$root" "$root"/*/; do
    name=$(basename "$dir")
    [ "$dir" = "$root" ] && name=root
    files=$(ls "$dir"*.svg "$dir"/*.svg 2>/dev/null | sort -u || true)
    [ -z "$files" ] && continue
    rm -rf "$out/$name"
    python3 "$here/render_svg.py" "$out/$name" $files || status=1
    montage "$out/$name"/*.png -background '#6f8f6a' -fill white -pointsize 11 \
        -label '%t' -geometry 128x128+6+6 -tile 8x "$out/sheet_$name.png"
done
exit $status
