#!/bin/sh
# korvanta sweep on the real executable: two seeds to wave 6 give the milestone table, the
# pacing measures with their bands, a CSV row per seed and milestone and a chart; sessions
# of play come back after their time away with the offline income; bad command lines exit 2
# with one line. Then the bot taking every video: the same seed plays the same waves twice,
# and the videos were watched through to their reward.
# Usage: sweep_check.sh KORVANTA ASSETS WORKDIR
set -u
exe=$1
assets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
mkfifo "$work/fifo"
"$exe" sweep --seeds 1-2 --waves 6 --jobs 2 --assets "$assets" --data-dir "$work/home" \
    --csv "$work/sweep.csv" --svg "$work/sweep.svg" >"$work/sweep.txt" 2>"$work/sweep.err" \
    || { echo "the sweep exited with $?"; cat "$work/sweep.err"; exit 1; }
grep -q '^sweep of 2 games to wave 6, videos none' "$work/sweep.txt" || { echo "no table head"; cat "$work/sweep.txt"; exit 1; }
for wave in 5 6; do
    grep -qE "^ +$wave +[0-9]+:[0-9]{2}:[0-9]{2} +[0-9]+:[0-9]{2}:[0-9]{2} +[0-9]+:[0-9]{2}:[0-9]{2} +2/2 +0$" "$work/sweep.txt" \
        || { echo "no full row for wave $wave"; cat "$work/sweep.txt"; exit 1; }
done
grep -q 'games in .* s with 2 at once' "$work/sweep.err" || { echo "no progress report"; cat "$work/sweep.err"; exit 1; }
for measure in "gold on hand at a won wave" "time under fire" "first lost wave" "walls" "longest gap" "kind 2 at its unlock"; do
    grep -qE "$measure.*\| (in band|OUT of band)" "$work/sweep.txt" || { echo "no verdict for $measure"; cat "$work/sweep.txt"; exit 1; }
done
[ "$(grep -c . "$work/sweep.csv")" -eq 5 ] || { echo "expected a header and 4 rows"; cat "$work/sweep.csv"; exit 1; }
grep -qE '^2,6,1,[0-9]+\.[0-9],"[^"]*",[0-9]+,goal,[0-9]+\.[0-9],[0-9]+,[0-9.]*,[0-9]+,[0-9]+\.[0-9]$' "$work/sweep.csv" \
    || { echo "no row for seed 2 at wave 6"; cat "$work/sweep.csv"; exit 1; }
grep -q '<polygon' "$work/sweep.svg" && grep -q '<polyline' "$work/sweep.svg" || { echo "the chart has no band or median"; exit 1; }
# Sessions of a minute with an hour away: wave 12 comes in the second or a later session,
# more than an hour of calendar after the start, with the offline income collected.
"$exe" sweep --seeds 3-3 --waves 12 --sessions 1m/1h --max-hours 4 --assets "$assets" --data-dir "$work/home" \
    --svg "$work/sessions.svg" >"$work/sessions.txt" 2>"$work/sessions.err" \
    || { echo "the sessions sweep exited with $?"; cat "$work/sessions.err"; exit 1; }
grep -q 'sessions of 1.0 min play and 60.0 min away' "$work/sessions.txt" || { echo "no sessions head"; cat "$work/sessions.txt"; exit 1; }
grep -qE '^ +12 +[1-3]:[0-9]{2}:[0-9]{2} .* 1/1 ' "$work/sessions.txt" || { echo "wave 12 not after an hour away"; cat "$work/sessions.txt"; exit 1; }
grep -q '^wave reached after days of play: 1 d' "$work/sessions.txt" || { echo "no days line"; cat "$work/sessions.txt"; exit 1; }
for bad in "--waves 5" "--seeds 5-1 --waves 5" "--seeds 1-2 --waves 0" "--seeds 1-2 --waves 5 --videos some" \
           "--seeds 1-2 --waves 5 --jobs 0" "--seeds x --waves 5" "--seeds 1 --waves 5 --csv=" \
           "--seeds 1 --waves 5 --svg=" "--seeds 1 --waves 5 --max-hours=+1" "--seeds 1 --waves 5 --jobs=0x2" \
           "--seeds 1-2 --waves 5 --sessions 20m" "--seeds 1-2 --waves 5 --sessions 20x/4h" \
           "--seeds 1-2 --waves 5 --sessions 10s/4h" "--seeds 1 --waves 5 --csv $work" \
           "--seeds 1 --waves 5 --svg $work/fifo"; do
    # shellcheck disable=SC2086
    "$exe" sweep $bad >/dev/null 2>"$work/bad.err"
    code=$?
    [ "$code" -eq 2 ] && [ "$(grep -c . "$work/bad.err")" -eq 1 ] || { echo "sweep $bad gave $code:"; cat "$work/bad.err"; exit 1; }
done
# Limits far below a wave still reach the games as the values given, which they take.
"$exe" sweep --seeds 1 --waves 2 --max-hours 1e-9 --stall-minutes 1e-7 --assets "$assets" --data-dir "$work/home" \
    >/dev/null 2>"$work/tiny.err" || { echo "a sweep with tiny limits exited with $?"; cat "$work/tiny.err"; exit 1; }
for run in 1 2; do
    "$exe" --headless --autoplay --videos all --seed 4 --until-wave 12 --verbose --assets "$assets" --data-dir "$work/videos$run" \
        >"$work/videos$run.txt" 2>"$work/videos$run.err" || { echo "video run $run exited with $?"; exit 1; }
done
tail -n 1 "$work/videos1.txt" | grep -q '^wave 12 won' || { echo "the run did not end at the win of wave 12"; cat "$work/videos1.txt"; exit 1; }
cmp -s "$work/videos1.txt" "$work/videos2.txt" || { echo "the same seed played differently with videos"; diff "$work/videos1.txt" "$work/videos2.txt"; exit 1; }
watched=$(grep -c 'Reward Video Complete' "$work/videos1.err")
[ "$watched" -ge 1 ] || { echo "no video was watched to its end"; exit 1; }
"$exe" --headless --videos maybe >/dev/null 2>&1
[ $? -eq 2 ] || { echo "--videos maybe was taken"; exit 1; }
echo ok
