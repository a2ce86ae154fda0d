#!/bin/sh
# The autoplay bot across a map change on the real executable: a player at wave 19 with a
# strong board wins waves 19 and 20, answers the map card (its box, then go) and plays the
# first wave of the next world; the run ends cleanly.
# Usage: autoplay_map_change_check.sh KORVANTA ASSETS WORK_DIR
set -u
korvanta=$1
assets=$2
work=$3
rm -rf "$work" && mkdir -p "$work/data" || exit 1
fail() { echo "$1"; echo "$out"; exit 1; }
out=""

guns=""
for cell in 0 1 2 3 4 5 6 7; do guns="$guns{\"id\": $cell, \"gunID\": 1, \"level\": 40},"; done
cat >"$work/profile.json" <<JSON
{"wave": 19, "reLv": 19, "gold": "5000", "bl": 15,
 "boardData": [${guns%,}],
 "gData": [{"id": 1, "rank": 1, "card": 0, "level": 20, "pres": 0}],
 "bb": {"id": 7, "rank": 1, "card": 0, "level": 1, "pres": 0}}
JSON
"$korvanta" save import "$work/profile.json" --data-dir "$work/data" 2>"$work/err" || fail "import failed: $(cat "$work/err")"

out=$("$korvanta" --headless --autoplay --waves 3 --seed 1 --assets "$assets" --data-dir "$work/data" 2>"$work/log")
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
[ "$(echo "$out" | grep -c '^wave ')" -eq 3 ] || fail "not three wave lines"
echo "$out" | sed -n 1p | grep -q '^wave 19 won' || fail "wave 19 was not won"
echo "$out" | sed -n 2p | grep -q '^wave 20 won' || fail "the map's last wave was not won"
echo "$out" | sed -n 3p | grep -q '^wave 21 ' || fail "the next world's first wave was not played"
"$korvanta" save show --data-dir "$work/data" | grep -q '"wave":2[12]' || fail "the save is not in the next world"
echo "$out"
