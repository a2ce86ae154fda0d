#!/bin/sh
# Damaged configuration tables in a copied assets folder, on the real executable: check-assets
# names every dropped record and exits 1; a game whose tables lack a record the waves or the
# board need stops at start with the broken-content line and exit 1.
# Usage: broken_tables_check.sh KORVANTA ASSETS WORKDIR
set -u
korvanta="$1"
assets="$2"
work="$3"
rm -rf "$work" && mkdir -p "$work" || exit 1

# case: table, python edit of its records, what check-assets says, what the game says at start
while IFS='|' read -r table edit said start; do
    copy="$work/assets-$table-$(echo "$edit" | cksum | cut -d' ' -f1)"
    cp -r "$assets" "$copy" || exit 1
    python3 -c "
import json, sys
path = sys.argv[1]
r = json.load(open(path))
$edit
json.dump(r, open(path, 'w'))" "$copy/config/$table.json" || exit 1
    "$korvanta" check-assets --assets "$copy" --data-dir "$work/data" >"$work/check.out" 2>"$work/check.err"
    code=$?
    [ "$code" -eq 1 ] || { echo "check-assets after $edit exited $code"; cat "$work/check.err"; exit 1; }
    grep -qF "$said" "$work/check.err" || { echo "check-assets after $edit did not say: $said"; cat "$work/check.err"; exit 1; }
    rm -rf "$work/play"
    "$korvanta" --headless --frames 30 --assets "$copy" --data-dir "$work/play" >/dev/null 2>"$work/play.err"
    code=$?
    if [ -n "$start" ]; then
        [ "$code" -eq 1 ] && grep -qF "$start" "$work/play.err" \
            || { echo "a game after $edit gave $code:"; cat "$work/play.err"; exit 1; }
    else
        [ "$code" -eq 0 ] || { echo "a game after $edit gave $code:"; cat "$work/play.err"; exit 1; }
    fi
done <<'CASES'
Enemy|r[0]['HP'] = 'nan'|"Enemy" record 0 key "HP": "nan" is not a finite number|"Enemy" has no record for the enemies the waves need: 1
Enemy|r[1]['HP'] = 0|"Enemy" record 1 key "HP": "0" must be above 0|"Enemy" has no record for the enemies the waves need: 2
Enemy|r[2]['HP'] = '-5'|"Enemy" record 2 key "HP": "-5" must be above 0|"Enemy" has no record for the enemies the waves need: 3
Enemy|r[3]['Speed'] = 'inf'|"Enemy" record 3 key "Speed": "inf" is not a finite number|"Enemy" has no record for the enemies the waves need: 4
Weapon|r[0]['Damage'] = -1|"Weapon" record 0 key "Damage": "-1" must be above 0|"Weapon" has no record for the weapons the guns fire: 1
Weapon|r[:] = [w for w in r if w['ID'] != 7]|"Weapon" has no record for the weapons the guns fire: 7|"Weapon" has no record for the weapons the guns fire: 7
Gun|r[:] = [g for g in r if g['ID'] != 7]|"Gun" has no record for the guns the board needs: 7|"Gun" has no record for the guns the board needs: 7
Gun|r[:] = [g for g in r if g['ID'] != 1]|"Gun" has no record for the guns the board needs: 1|"Gun" has no record for the guns the board needs: 1
GunPrice|r[4]['Price'] = 0|"GunPrice" record 4 key "Price": "0" must be above 0|
CASES

echo ok
