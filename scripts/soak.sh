#!/bin/bash
# The soak run: the autoplay bot plays a long headless game at several seeds at once, with
# no drawing, and the run fails on any crash, any error line in the log, memory that grows
# from wave 100 to the last wave by more than 5 %, or a gun that appears or vanishes on its
# own (the game's --check-guns), including across restarts from the saved profile.
set -u

usage() {
    cat <<'EOF'
usage: scripts/soak.sh [options]
Plays --headless --autoplay games, one a seed, all at once, and checks each:
  1. one process plays WAVES waves with --check-guns --memory-report: it must exit 0, log no
     error line, and its resident memory from wave 100 to the last wave must stay within 5 %
     of the figure at wave 100 (checked when WAVES >= 200);
  2. then the game is restarted RESTARTS times from its saved profile, each run playing
     RESTART_WAVES waves: every start must load the profile the previous run saved last
     (same MD5, no fallback to a new player, no ".bad" copy) with the same guns on the board.
A wave is one "wave N won|lost" line. A run that hangs is stopped and fails. Prints one
summary line a seed; exit 1 if any failed. Run it on a build whose assets stay put meanwhile.

options:
  --waves N            waves of the long run (default 1000)
  --seeds "S1 S2 .."   the seeds, one game each, run in parallel (default "1 2 3")
  --restarts N         restarts after the long run (default 20)
  --restart-waves N    waves of each restarted run (default 5)
  --out DIR            where data folders, logs and wave lines go (default soak-out)
  --korvanta PATH      the executable (default build/korvanta)
  --assets DIR         the assets folder (default assets)
  --help               show this help
EOF
}

waves=1000
seeds="1 2 3"
restarts=20
restart_waves=5
out=soak-out
korvanta=build/korvanta
assets=assets

number() { [[ "$2" =~ ^[0-9]+$ ]] || { echo "soak.sh: $1 needs a whole number, got \"$2\"" >&2; exit 2; }; }
while [ $# -gt 0 ]; do
    case "$1" in
        --help|-h) usage; exit 0 ;;
        --waves) number "$1" "${2-}"; waves=$2; shift 2 ;;
        --seeds) seeds=${2-}; shift 2 ;;
        --restarts) number "$1" "${2-}"; restarts=$2; shift 2 ;;
        --restart-waves) number "$1" "${2-}"; restart_waves=$2; shift 2 ;;
        --out) out=${2-}; shift 2 ;;
        --korvanta) korvanta=${2-}; shift 2 ;;
        --assets) assets=${2-}; shift 2 ;;
        *) echo "soak.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
    esac
done
[ "$waves" -gt 0 ] || { echo "soak.sh: --waves must be above 0" >&2; exit 2; }
[ -n "$seeds" ] || { echo "soak.sh: --seeds needs at least one seed" >&2; exit 2; }
for seed in $seeds; do number --seeds "$seed"; done
[ -x "$korvanta" ] || { echo "soak.sh: no executable at $korvanta (build first, or --korvanta PATH)" >&2; exit 2; }
[ -d "$assets" ] || { echo "soak.sh: no assets folder at $assets" >&2; exit 2; }

# Lines of the log that mean something went wrong. The ads simulation's own load results
# and the game's progress lines are not errors.
errors='^Erro|Save Error|runtime error|Sanitizer|^Board:|^GunPackageManager:|^TutorialManager:|^Settings:|^Preferences|^Notifications|^No sound|^korvanta:|^SDK worker|^Animator of|^Instantiate|^LoadScene|^Screen |^screen |^Missing picture|^Unknown |^a routine of'

# Plays one run into the data folder; $1 seed, $2 waves, $3 name of the run's files. A run
# that hangs (no frames, or frames but no waves) is stopped after 3 real seconds or 2 game
# minutes a wave, and fails for its exit code or its missing waves.
play() {
    timeout -k 10 $(($2 * 3 + 60)) "$korvanta" --headless --autoplay --seed "$1" --waves "$2" \
        --max-minutes $(($2 * 2)) --check-guns --memory-report --verbose \
        --assets "$assets" --data-dir "$data" >"$dir/$3.out" 2>"$dir/$3.err"
}

# Field "key=value" of a log line: $1 key, $2 line.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# One seed's soak; writes its summary line to $dir/summary and its faults to $dir/faults.
soak_seed() {
    local seed=$1
    dir="$out/seed-$seed"
    data="$dir/data"
    rm -rf "$dir" && mkdir -p "$dir" || return 1
    : >"$dir/faults"
    fault() { echo "seed $seed: $1" >>"$dir/faults"; }

    local start end code
    start=$(date +%s.%N)
    play "$seed" "$waves" long
    code=$?
    end=$(date +%s.%N)
    [ "$code" -eq 0 ] || fault "the long run ended with code $code"
    local played
    played=$(grep -c '^wave ' "$dir/long.out")
    [ "$played" -eq "$waves" ] || fault "the long run played $played of $waves waves"
    grep -E "$errors" "$dir/long.err" | head -5 | while read -r line; do fault "error line: $line"; done

    local rss100=- rsslast=- growth=-
    if [ "$played" -ge 200 ]; then
        rss100=$(grep '^wave ' "$dir/long.out" | sed -n '100s/.* rss=\([0-9]*\).*/\1/p')
        rsslast=$(grep '^wave ' "$dir/long.out" | tail -1 | sed 's/.* rss=\([0-9]*\).*/\1/')
        local peak
        peak=$(grep '^wave ' "$dir/long.out" | sed -n '100,$s/.* rss=\([0-9]*\).*/\1/p' | sort -n | tail -1)
        growth=$(awk -v a="$rss100" -v b="$peak" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
        awk -v g="$growth" 'BEGIN { exit !(g > 5) }' && fault "memory grew $growth % from wave 100 ($rss100 KiB) to $peak KiB"
    fi
    local highest maps
    highest=$(sed -n 's/^wave \([0-9]*\) .*/\1/p' "$dir/long.out" | sort -n | tail -1)
    maps=$(grep -cE '^wave [0-9]*[02468]0 won' "$dir/long.out")

    # Restarts: each start loads what the run before saved last.
    local run previous loaded savedMd5 savedGuns
    previous="$dir/long.err"
    for run in $(seq 1 "$restarts"); do
        local last
        last=$(grep '^Profile saved ' "$previous" | tail -1)
        savedMd5=$(field md5 "$last")
        savedGuns=$(field guns "$last")
        play "$((seed * 1000 + run))" "$restart_waves" "restart-$run"
        code=$?
        [ "$code" -eq 0 ] || fault "restart $run ended with code $code"
        [ "$(grep -c '^wave ' "$dir/restart-$run.out")" -eq "$restart_waves" ] || fault "restart $run did not play its waves"
        grep -E "$errors" "$dir/restart-$run.err" | head -5 | while read -r line; do fault "restart $run: error line: $line"; done
        loaded=$(grep '^Profile loaded from ' "$dir/restart-$run.err" | head -1)
        case "$loaded" in
            "Profile loaded from /atad/mi.dat "*) ;;
            *) fault "restart $run: ${loaded:-no profile loaded}" ;;
        esac
        [ "$(field md5 "$loaded")" = "$savedMd5" ] || fault "restart $run loaded $(field md5 "$loaded"), the last save was $savedMd5"
        [ "$(field guns "$loaded")" = "$savedGuns" ] || fault "restart $run loaded $(field guns "$loaded") guns, $savedGuns were saved"
        ls "$data"/atad/*.bad >/dev/null 2>&1 && fault "restart $run: a save was kept aside as unreadable"
        previous="$dir/restart-$run.err"
    done

    local seconds faults
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
    faults=$(wc -l <"$dir/faults")
    echo "seed $seed: $played waves in ${seconds} s (highest wave $highest, $maps map changes), rss wave 100 $rss100 KiB, last $rsslast KiB, peak growth $growth %, $restarts restarts, $faults faults" >"$dir/summary"
}

mkdir -p "$out" || exit 1
for seed in $seeds; do soak_seed "$seed" & done
wait
status=0
for seed in $seeds; do
    cat "$out/seed-$seed/summary" 2>/dev/null || { echo "seed $seed: no summary"; status=1; }
    if [ -s "$out/seed-$seed/faults" ]; then
        cat "$out/seed-$seed/faults"
        status=1
    fi
done
exit $status
