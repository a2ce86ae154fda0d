#!/bin/bash
# Crash consistency on the real executable: an autoplay game, which saves at every wave
# outcome, is killed (SIGKILL) at KILLS random moments, from its start-up to well into play,
# and started again each time from the same data folder. Every start must load the saved
# profile (no new player, no copy kept aside as unreadable, no error line), and it must be the
# last profile the game reported saving or the one before (a kill during the write), with as
# many guns on its board as the game had in play when it saved. Every wave outcome the game
# printed was saved in the frame it happened, and the next start loads that save or a later
# one: a killed game loses at most the wave in play.
# Usage: crash_consistency_check.sh KORVANTA ASSETS WORK [KILLS] [SEED]
set -u
korvanta=$1
assets=$2
work=$3
kills=${4:-200}
RANDOM=${5:-1}
data="$work/data"
rm -rf "$work" && mkdir -p "$data" || exit 1
errors='^Erro|Save Error|runtime error|Sanitizer|^Preferences|^Settings:'
failures=0
latest=0
earlier=0
reported=0
outcomes=0
# The index in saves of the save the next start must load at least (-1: any).
kept=-1
fail() { echo "run $run: $1"; failures=$((failures + 1)); }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# Every save the game reported, in order: "md5 guns".
saves=()
for run in $(seq 0 "$kills"); do
    err="$work/run-$run.log"
    if [ "$run" -lt "$kills" ]; then
        # A moment from 1 ms to 0.9 s: before the profile is read, during start-up, in play
        # (a delay of 0 would mean no kill at all).
        delay=$(printf '0.%03d' $((RANDOM % 900 + 1)))
        { timeout -s KILL "$delay" "$korvanta" --headless --autoplay --check-guns --verbose --seed "$run" \
            --assets "$assets" --data-dir "$data" >"$err" 2>&1; } 2>/dev/null
    else
        # The last start only reads what the last kill left, and quits.
        "$korvanta" --headless --check-guns --verbose --frames 1 --assets "$assets" --data-dir "$data" >"$err" 2>&1 ||
            fail "the last start failed"
    fi
    loaded=$(grep -m1 '^Profile loaded from ' "$err")
    if [ -n "$loaded" ]; then
        md5=$(field md5 "$loaded")
        guns=$(field guns "$loaded")
        count=${#saves[@]}
        # Before the first save has reached the disk, the one before it is no profile at all.
        if [[ "$loaded" == "Profile loaded from new "* ]]; then
            [ "$count" -le 1 ] || fail "a new player after $count saves: $loaded"
        elif [[ "$loaded" != "Profile loaded from /atad/mi.dat "* ]]; then
            fail "the profile did not come from the save file: $loaded"
        elif [ "$count" -eq 0 ]; then
            fail "a profile loaded before any save: $loaded"
        else
            found=""
            for back in 1 2; do
                [ "$count" -ge "$back" ] || continue
                save=${saves[$((count - back))]}
                [ "${save% *}" = "$md5" ] && { found=$save; break; }
            done
            # A save reported but killed before its write never reached the disk: from now
            # on the profile loaded is the last one saved.
            [ -n "$found" ] && [ "$back" -eq 2 ] && unset "saves[$((count - 1))]"
            if [ -n "$found" ]; then [ "$back" -eq 1 ] && latest=$((latest + 1)) || earlier=$((earlier + 1)); fi
            if [ -z "$found" ]; then
                fail "loaded $md5, neither the last save nor the one before (${saves[$((count - 1))]})"
            elif [ $((count - back)) -lt "$kept" ]; then
                fail "loaded a save from before the last wave outcome the game printed"
            elif [ "${found#* }" != "$guns" ]; then
                fail "loaded a profile with $guns guns, ${found#* } were in play when it was saved"
            fi
        fi
    fi
    # In the order the game wrote them: its saves, and the wave lines, each printed after the
    # frame whose save it must follow.
    saved_since_outcome=0
    while read -r line; do
        if [[ "$line" == "Profile saved "* ]]; then
            saves+=("$(field md5 "$line") $(field guns "$line")")
            reported=$((reported + 1))
            saved_since_outcome=1
        else
            [ "$saved_since_outcome" -eq 1 ] || fail "not saved at once: $line"
            saved_since_outcome=0
            kept=$((${#saves[@]} - 1))
            outcomes=$((outcomes + 1))
        fi
    done < <(grep -E '^Profile saved |^wave [0-9]+ (won|lost) ' "$err")
    # A kill between the first save's preference copy and its file leaves that copy alone: the
    # next start is a new player and says it kept the copy aside, which is right then.
    allowed='^$'
    [[ "$loaded" == "Profile loaded from new "* ]] && [ "${count:-0}" -le 1 ] && allowed='^Erro  no save file: a new player starts;'
    grep -E "$errors" "$err" | grep -vE "$allowed" | head -3 | while read -r line; do echo "run $run: error line: $line"; done
    grep -E "$errors" "$err" | grep -qvE "$allowed" && failures=$((failures + 1))
    ls "$data"/atad/*.bad >/dev/null 2>&1 && { fail "a save was kept aside as unreadable"; rm -f "$data"/atad/*.bad; }
done
echo "$kills kills, $reported saves and $outcomes wave outcomes reported; the profile loaded was the last save $latest times, the one before $earlier times; $failures failures"
# However slow the machine, most starts must have had a save to compare with.
[ $((latest + earlier)) -ge $((kills / 4)) ] || { echo "too few starts after a save to test anything"; exit 1; }
[ "$failures" -eq 0 ]
