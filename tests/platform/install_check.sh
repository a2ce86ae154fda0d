#!/bin/sh
# cmake --install into a fresh prefix puts the game, its assets, the desktop entry and the
# icon where a Linux desktop finds them, and the installed game runs headless from anywhere
# without being told where its assets are.
# Usage: install_check.sh BUILD_DIR WORK
build=$1
work=$2
prefix="$work/prefix"
rm -rf "$work" && mkdir -p "$work/elsewhere" || exit 1
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
failures=0
for file in bin/korvanta share/korvanta/assets/config/Gun.json share/korvanta/assets/Scene/Loading.json \
    share/applications/korvanta.desktop share/icons/hicolor/scalable/apps/korvanta.svg; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; failures=$((failures + 1)); }
done
grep -q '^Exec=korvanta$' "$prefix/share/applications/korvanta.desktop" || { echo "the desktop entry does not start korvanta"; failures=$((failures + 1)); }
cd "$work/elsewhere" || exit 1
env -u KORVANTA_ASSETS "$prefix/bin/korvanta" --headless --frames 120 --data-dir "$work/data" --screenshot "$work/last.png" \
    >"$work/run.out" 2>"$work/run.err" || { echo "the installed game failed: $(cat "$work/run.err")"; failures=$((failures + 1)); }
[ ! -s "$work/run.err" ] || { echo "the installed game complained: $(head -3 "$work/run.err")"; failures=$((failures + 1)); }
[ -s "$work/last.png" ] || { echo "the installed game drew nothing"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
