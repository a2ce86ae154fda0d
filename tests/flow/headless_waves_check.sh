#!/bin/sh
# korvanta --headless --waves 12 --seed 1 plays twelve waves, prints one line for each and
# exits 0; a second run with the same seed prints the same lines; the bot watching videos
# logs the same analytics events twice (the service's readiness runs on game time); the
# scripted player takes the map card's Go and wins on past the first map change.
# Usage: headless_waves_check.sh KORVANTA ASSETS WORKDIR
set -u
exe=$1
assets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
for run in 1 2; do
    "$exe" --headless --waves 12 --seed 1 --assets "$assets" --data-dir "$work/data$run" >"$work/run$run.txt" 2>/dev/null \
        || { echo "run $run exited with $?"; exit 1; }
done
lines=$(grep -c . "$work/run1.txt")
[ "$lines" -eq 12 ] || { echo "expected 12 wave lines, got $lines"; cat "$work/run1.txt"; exit 1; }
bad=$(grep -vcE '^wave [0-9]+ (won|lost) t=[0-9]+\.[0-9] gold=[^ ]+ guns=[0-9]+$' "$work/run1.txt")
[ "$bad" -eq 0 ] || { echo "lines not in the wave form:"; cat "$work/run1.txt"; exit 1; }
cmp -s "$work/run1.txt" "$work/run2.txt" || { echo "the same seed played differently"; diff "$work/run1.txt" "$work/run2.txt"; exit 1; }
# The scripted player, a new player, went through the merge and upgrade tutorials on its way
# (its guns, bought from the start, kill the first enemies before the big gun's tutorial
# area: that one comes with the first enemy to reach it).
for kind in MERGE_GUN UPGRADE_GUN; do
    grep -q "\"key_tutorial_$kind\": *1" "$work/data1/prefs.json" || { echo "the tutorial $kind was not passed"; exit 1; }
done
# --max-minutes caps the game time: one minute holds only a few waves.
"$exe" --headless --max-minutes 1 --seed 1 --assets "$assets" --data-dir "$work/data3" >"$work/run3.txt" 2>/dev/null \
    || { echo "the one-minute run exited with $?"; exit 1; }
last=$(tail -n 1 "$work/run3.txt" | sed -n 's/.* t=\([0-9]*\)\..*/\1/p')
[ -n "$last" ] && [ "$last" -le 60 ] || { echo "a one-minute run went past a minute:"; cat "$work/run3.txt"; exit 1; }
# The scripted player across the map change, from wave 17 with a board strong enough for it.
mkdir -p "$work/map"
guns=""
for cell in 0 1 2 3 4 5 6 7; do guns="$guns{\"id\": $cell, \"gunID\": 1, \"level\": 50},"; done
cat >"$work/map.json" <<JSON
{"wave": 17, "reLv": 17, "gold": "5000", "bl": 15, "boardData": [${guns%,}],
 "gData": [{"id": 1, "rank": 1, "card": 0, "level": 20, "pres": 0}],
 "bb": {"id": 7, "rank": 1, "card": 0, "level": 1, "pres": 0}}
JSON
"$exe" save import "$work/map.json" --data-dir "$work/map" 2>"$work/map.err" || { echo "import failed: $(cat "$work/map.err")"; exit 1; }
"$exe" --headless --player scripted --waves 8 --seed 1 --assets "$assets" --data-dir "$work/map" >"$work/map.txt" 2>/dev/null \
    || { echo "the scripted run past the map change exited with $?"; exit 1; }
grep -q '^wave 21 won ' "$work/map.txt" || { echo "the scripted player did not win past wave 20:"; tail -5 "$work/map.txt"; exit 1; }
for run in 1 2; do
    "$exe" --headless --autoplay --videos all --waves 12 --seed 1 --assets "$assets" --data-dir "$work/videos$run" \
        >/dev/null 2>&1 || { echo "video run $run exited with $?"; exit 1; }
done
[ -s "$work/videos1/analytics.jsonl" ] || { echo "the bot's videos logged no analytics event"; exit 1; }
# The same events in the same order; their times follow the real clock the runs started at.
for run in 1 2; do sed 's/"time":"[^"]*",//' "$work/videos$run/analytics.jsonl" >"$work/events$run.txt"; done
cmp -s "$work/events1.txt" "$work/events2.txt" \
    || { echo "the same run logged other analytics events"; diff "$work/events1.txt" "$work/events2.txt"; exit 1; }
echo ok
