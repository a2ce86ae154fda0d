#!/bin/sh
# The autoplay bot on the real executable: a new player's short run goes through the
# tutorials and gets past the first boss (wave 5),
# prints one line a wave and ends cleanly.
# Usage: autoplay_check.sh KORVANTA ASSETS DATA_DIR
set -u
korvanta=$1
assets=$2
data=$3
rm -rf "$data"
out=$("$korvanta" --headless --autoplay --waves 6 --seed 1 --assets "$assets" --data-dir "$data" 2>/dev/null)
status=$?
echo "$out"
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
[ "$(echo "$out" | grep -c '^wave ')" -eq 6 ] || { echo "not one line a wave"; exit 1; }
echo "$out" | grep -q '^wave 5 won' || { echo "the first boss was not beaten"; exit 1; }
# A new player: the bot went through the three tutorials on its way.
for kind in BIG_GUN_FIRE MERGE_GUN UPGRADE_GUN; do
  grep -q "\"key_tutorial_$kind\": *1" "$data/prefs.json" || { echo "the tutorial $kind was not passed"; exit 1; }
done
