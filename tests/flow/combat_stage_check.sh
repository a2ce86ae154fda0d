#!/bin/sh
# The measuring fight on the real executable: it builds and plays without an error line, and
# --frame-stats sums up every frame after the first 30 in one line.
# Usage: combat_stage_check.sh KORVANTA ASSETS DATA_DIR
set -u
korvanta=$1
assets=$2
data=$3
rm -rf "$data"
out=$("$korvanta" --headless --combat-stage --frame-stats --frames 150 --assets "$assets" --data-dir "$data" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
echo "$out" | grep -q '^frame time: 120 frames in ' || { echo "no frame-time line for 120 frames"; exit 1; }
echo "$out" | grep -q '^frame thread time: 120 frames in ' || { echo "no thread-time line for 120 frames"; exit 1; }
if echo "$out" | grep -q '^Erro'; then echo "an error line"; exit 1; fi
exit 0
