#!/bin/sh
# The save commands on the real executable: show on an empty folder fails, import writes a
# profile that show then prints, bad input fails with one line and leaves the save as it was.
set -u
korvanta="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/data" || exit 1
fail() { echo "$1"; exit 1; }

"$korvanta" save show --data-dir "$work/data" >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "show without a save should exit 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "show without a save: expected one line on stderr"

printf '{"wave": 12,\n "gem": 3, "gData": [{"id": 1, "level": 4}]}\n' >"$work/good.json"
"$korvanta" save import "$work/good.json" --data-dir "$work/data" 2>"$work/err" || fail "import of a good profile failed: $(cat "$work/err")"
[ -s "$work/data/atad/mi.dat" ] || fail "import wrote no save file"
"$korvanta" save show --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "show after import failed"
[ "$(cat "$work/out")" = '{"wave":12,"gem":3,"gData":[{"id":1,"level":4}]}' ] || fail "show printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "show of a good save said: $(cat "$work/err")"

cp "$work/data/atad/mi.dat" "$work/before.dat"
for bad in '{"wave":0}' '[1,2]' '{"gem":"many"}' 'not json'; do
    printf '%s' "$bad" >"$work/bad.json"
    "$korvanta" save import "$work/bad.json" --data-dir "$work/data" 2>"$work/err"
    [ $? -eq 1 ] || fail "import of $bad should exit 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "import of $bad: expected one line, got $(cat "$work/err")"
    cmp -s "$work/before.dat" "$work/data/atad/mi.dat" || fail "import of $bad changed the save"
done
"$korvanta" save import "$work/missing.json" --data-dir "$work/data" 2>/dev/null
[ $? -eq 1 ] || fail "import of a missing file should exit 1"

# --repair makes the repairs loading would make instead of refusing them (one line), also
# from an encrypted save such as a kept-aside .bad file.
printf '{"wave":12,"wStr":99,"gData":[{"id":1}]}' >"$work/repair.json"
"$korvanta" save import --repair "$work/repair.json" --data-dir "$work/repaired" 2>"$work/err" || fail "import --repair failed: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q wStr "$work/err" || fail "import --repair: expected one line naming wStr, got $(cat "$work/err")"
cp "$work/repaired/atad/mi.dat" "$work/kept.bad"
"$korvanta" save import "$work/kept.bad" --data-dir "$work/from-bad" 2>"$work/err" || fail "import of an encrypted save failed: $(cat "$work/err")"
"$korvanta" save show --data-dir "$work/from-bad" 2>/dev/null | grep -q '"wave":12,.*"wStr":5,' || fail "the encrypted save did not come back"

# A damaged file: show falls back to the copy and says so.
printf 'damaged' >"$work/data/atad/mi.dat"
"$korvanta" save show --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "show with a damaged file failed"
grep -q 'SuperFetch' "$work/err" || fail "show did not say it used the copy"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "show with a damaged file: expected one line, got $(cat "$work/err")"
[ "$(cat "$work/out")" = '{"wave":12,"gem":3,"gData":[{"id":1,"level":4}]}' ] || fail "fallback printed: $(cat "$work/out")"
# Neither the file nor the copy reads: one line, exit 1.
printf '{"SuperFetch":"{\\"wave\\":"}' >"$work/data/prefs.json"
"$korvanta" save show --data-dir "$work/data" >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "show with nothing readable should exit 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "show with nothing readable: expected one line, got $(cat "$work/err")"
exit 0
