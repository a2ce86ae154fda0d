#!/bin/sh
# The gallery on the real executable: it ends cleanly with no placeholder picture drawn
# (the game names each one and fails), and every expected picture is a non-empty PNG.
# Usage: gallery_check.sh KORVANTA ASSETS EXPECTED_LIST WORK_DIR
korvanta=$1 assets=$2 expected=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
if ! "$korvanta" --headless --gallery "$work/shots" --assets "$assets" --data-dir "$work/data" \
        >"$work/out.txt" 2>"$work/err.txt"; then
    echo "the gallery failed:"
    grep "^korvanta:" "$work/err.txt"
    exit 1
fi
faults=0
for name in $(grep -v '^#' "$expected"); do
    png="$work/shots/$name.png"
    if [ ! -s "$png" ]; then
        echo "missing or empty: $name.png"
        faults=1
    elif [ "$(head -c 4 "$png" | tail -c 3)" != "PNG" ]; then
        echo "not a PNG: $name.png"
        faults=1
    fi
done
# Damaged content: a board layout that does not read, an empty gun table. The gallery may
# draw less or stop with a line, but ends on its own (0 or 1), never by a signal or a
# sanitizer report (a tutorial overlay that finished itself was destroyed again).
for damage in "Level/Level_1.json:{" "config/Gun.json:[]"; do
    file=${damage%%:*}
    rm -rf "$work/damaged"
    cp -r "$assets" "$work/damaged" && printf '%s' "${damage#*:}" >"$work/damaged/$file" || exit 1
    "$korvanta" --headless --gallery "$work/damaged-shots" --assets "$work/damaged" --data-dir "$work/damaged-data" \
        >/dev/null 2>"$work/damaged.txt"
    code=$?
    if [ "$code" -gt 1 ]; then
        echo "the gallery with a damaged $file ended with $code:"
        tail -n 5 "$work/damaged.txt"
        faults=1
    fi
done
exit $faults
