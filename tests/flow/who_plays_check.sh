#!/bin/sh
# Who plays a headless run, and what the terminal shows, on the real executable:
# - nobody (--player none) on a fresh data folder: the big-gun tutorial holds the first wave
#   until a tap, so a minute of frames ends on wave 1 with nothing bought, and a run that
#   would go on ends once the game has stayed paused ten minutes of game time (one line, exit 1);
# - the bot (--autoplay): standard output holds the wave lines and nothing else, standard
#   error nothing at all; --verbose copies the debug log to standard error.
# Usage: who_plays_check.sh KORVANTA ASSETS WORK
korvanta=$1
assets=$2
work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

"$korvanta" --headless --player none --frames 3600 --seed 1 --assets "$assets" --data-dir "$work/idle" \
    >"$work/idle.out" 2>"$work/idle.err" || fail "the idle run failed: $(cat "$work/idle.err")"
[ ! -s "$work/idle.out" ] || fail "the idle run reported waves: $(head -3 "$work/idle.out")"
save=$("$korvanta" save show --data-dir "$work/idle" 2>/dev/null)
echo "$save" | grep -q '"wave":1,' || fail "the idle run did not end on wave 1: $save"
echo "$save" | grep -q '"boardData":\[\]' || fail "the idle run's board is not empty: $save"
"$korvanta" --headless --player none --frames 100000000 --seed 1 --assets "$assets" --data-dir "$work/held" \
    >/dev/null 2>"$work/held.err"
[ $? -eq 1 ] || fail "a run held by a pause nobody lifts should end with exit 1"
[ "$(wc -l <"$work/held.err")" -eq 1 ] && grep -q 'stayed paused' "$work/held.err" \
    || fail "a held run: expected one line about the pause, got $(cat "$work/held.err")"

"$korvanta" --headless --autoplay --waves 3 --seed 1 --assets "$assets" --data-dir "$work/bot" \
    >"$work/bot.out" 2>"$work/bot.err" || fail "the bot's run failed"
[ "$(grep -c '^wave [0-9]* \(won\|lost\) ' "$work/bot.out")" -eq 3 ] || fail "not three wave lines: $(cat "$work/bot.out")"
[ "$(wc -l <"$work/bot.out")" -eq 3 ] || fail "standard output holds more than the wave lines: $(cat "$work/bot.out")"
[ ! -s "$work/bot.err" ] || fail "standard error is not empty: $(head -5 "$work/bot.err")"
grep -q '^Load Data success' "$work/bot/korvanta.log" || fail "the debug log file lacks the game's debug lines"

"$korvanta" --headless --autoplay --waves 1 --seed 1 --verbose --assets "$assets" --data-dir "$work/verbose" \
    >/dev/null 2>"$work/verbose.err" || fail "the verbose run failed"
grep -q '^Load Data success' "$work/verbose.err" || fail "--verbose did not copy the debug log to standard error"

[ "$failures" -eq 0 ] && cat "$work/bot.out"
[ "$failures" -eq 0 ]
