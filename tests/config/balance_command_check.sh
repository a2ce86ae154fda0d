#!/bin/sh
# The balance command on the real executable: 100 levels as CSV are a header and 100 rows;
# with a broken "Gun" table the good records still load, the bad ones are logged, and the
# table is still printed.
set -u
korvanta="$1"
assets="$2"
work="$3"
rm -rf "$work" && mkdir -p "$work" || exit 1

"$korvanta" balance --from 1 --to 100 --csv --assets "$assets" --data-dir "$work/data" >"$work/table.csv" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || { echo "balance exited $status"; exit 1; }
lines=$(wc -l <"$work/table.csv")
[ "$lines" -eq 101 ] || { echo "expected 101 lines, got $lines"; exit 1; }
head -n 1 "$work/table.csv" | grep -q '^level,enemy_id,enemy_hp,boss_hp,gold_per_kill,' || { echo "bad header"; exit 1; }

cp -r "$assets" "$work/assets" || exit 1
# Second gun: a power that is no number; then a record without an id.
sed -i '3s/"Power": 2,/"Power": "strong",/; $s/^]$/  ,{"Name": "no id"}\n]/' "$work/assets/config/Gun.json"
"$korvanta" balance --to 10 --csv --assets "$work/assets" --data-dir "$work/data" >"$work/broken.csv" 2>"$work/broken.log"
status=$?
[ "$status" -eq 0 ] || { echo "balance with a broken gun table exited $status"; cat "$work/broken.log"; exit 1; }
[ "$(wc -l <"$work/broken.csv")" -eq 11 ] || { echo "broken table: wrong row count"; exit 1; }
grep -q '^Erro  "Gun" record 1 key "Power"' "$work/broken.log" || { echo "bad power not logged"; cat "$work/broken.log"; exit 1; }
grep -q '^Erro  "Gun" record 7 key "ID" is missing' "$work/broken.log" || { echo "missing id not logged"; cat "$work/broken.log"; exit 1; }
# The good guns are still there: gun 1's damage per second is filled in, gun 2's is empty.
awk -F, 'NR==2 { exit !($11 != "" && $12 == "") }' "$work/broken.csv" || { echo "good guns lost"; exit 1; }
exit 0
