#!/bin/sh
# The data folder on the real executable: a second korvanta on it exits 1 with one line
# naming the folder while the first plays on; a hang-up ends the first as a quit does (it
# saves); a run whose last save cannot be written exits 1, as does an import into it; a
# folder whose lock file cannot be opened for writing runs no game; a reader of the wave
# lines that goes away ends the run as a quit (saved, exit 1), not by a signal.
set -u
korvanta="$1"
assets="$2"
work="$3"
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "$1"; [ -n "${first:-}" ] && kill "$first" 2>/dev/null; exit 1; }

# The first game plays until it is told to stop.
"$korvanta" --headless --frames 100000000 --data-dir "$work/data" --assets "$assets" >"$work/first.out" 2>&1 &
first=$!
for i in $(seq 1 100); do
    [ -s "$work/data/atad/mi.dat" ] && break
    sleep 0.1
done
[ -s "$work/data/atad/mi.dat" ] || fail "the first game wrote no save"

"$korvanta" --headless --frames 10 --data-dir "$work/data" --assets "$assets" >/dev/null 2>"$work/second.err"
[ $? -eq 1 ] || fail "a second game on the same folder should exit 1"
[ "$(wc -l <"$work/second.err")" -eq 1 ] || fail "second game: expected one line, got $(cat "$work/second.err")"
grep -q "$work/data" "$work/second.err" || fail "second game: the line does not name the folder: $(cat "$work/second.err")"
printf '{"wave":3,"gData":[{"id":1}]}' >"$work/w3.json"
"$korvanta" save import "$work/w3.json" --data-dir "$work/data" 2>"$work/import.err"
[ $? -eq 1 ] || fail "an import into a folder in use should exit 1"
kill -0 "$first" 2>/dev/null || fail "the first game stopped"

# Once the player has bought something, the quit has a change to save.
for i in $(seq 1 300); do
    grep -q '^Buy gun package' "$work/data/korvanta.log" && break
    sleep 0.1
done
kill -HUP "$first"
wait "$first"
[ $? -eq 0 ] || fail "a hang-up should end the game with 0"
first=""
# The save holds the last wave the game printed as won: the highest level reached is one more.
best=$(sed -n 's/^wave \([0-9]*\) won .*/\1/p' "$work/first.out" | sort -n | tail -n 1)
reached=$("$korvanta" save show --data-dir "$work/data" 2>/dev/null | sed -n 's/.*"reLv":\([0-9]*\),.*/\1/p')
[ "${reached:-0}" -eq $((${best:-0} + 1)) ] || fail "the hang-up did not save the last won wave ${best:-none} (saved reLv ${reached:-none})"

"$korvanta" --headless --frames 10 --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1 \
    || fail "once the first game ended, the folder is free"

# A folder where the save cannot go: the run and an import say so and exit 1.
mkdir -p "$work/blocked" && : >"$work/blocked/atad"
"$korvanta" --headless --frames 10 --data-dir "$work/blocked" --assets "$assets" >/dev/null 2>"$work/blocked.err"
[ $? -eq 1 ] || fail "a run whose save failed should exit 1"
[ "$(grep -c 'the last save could not be written' "$work/blocked.err")" -eq 1 ] || fail "no line about the failed save"
"$korvanta" save import "$work/w3.json" --data-dir "$work/blocked" 2>/dev/null
[ $? -eq 1 ] || fail "an import that cannot be written should exit 1"
# No lock, no run: a folder in place of the lock file.
mkdir -p "$work/nolock/korvanta.lock"
"$korvanta" --headless --frames 10 --data-dir "$work/nolock" --assets "$assets" >/dev/null 2>"$work/nolock.err"
[ $? -eq 1 ] || fail "a run that cannot take the lock should exit 1"
[ "$(wc -l <"$work/nolock.err")" -eq 1 ] || fail "no lock: expected one line, got $(cat "$work/nolock.err")"
[ ! -e "$work/nolock/atad/mi.dat" ] || fail "a run without the lock saved"

# The reader of stdout leaves after the first wave line: the next line fails, the game saves
# the wave it just won and exits 1.
{ "$korvanta" --headless --autoplay --waves 400 --data-dir "$work/pipe" --assets "$assets" 2>"$work/pipe.err"
  echo $? >"$work/pipe.code"; } | head -n 1 >/dev/null
[ "$(cat "$work/pipe.code")" = 1 ] || fail "a lost reader should end the run with 1, got $(cat "$work/pipe.code")"
grep -q 'could not be written to stdout' "$work/pipe.err" || fail "no line about the lost output: $(cat "$work/pipe.err")"
wave=$("$korvanta" save show --data-dir "$work/pipe" 2>/dev/null | sed -n 's/^{"wave":\([0-9]*\),.*/\1/p')
[ "${wave:-0}" -ge 3 ] || fail "the wave won as the output failed was not saved (saved wave ${wave:-none})"
exit 0
