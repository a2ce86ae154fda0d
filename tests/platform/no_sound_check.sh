#!/bin/sh
# A window with no sound card (the dummy video driver, ALSA as the sound driver): the game
# says "No sound" in one line, with none of the sound library's own noise before it.
# Usage: no_sound_check.sh KORVANTA ASSETS WORK
korvanta=$1
assets=$2
work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa "$korvanta" --frames 30 --assets "$assets" --data-dir "$work/data" \
    >/dev/null 2>"$work/err" || { echo "the run failed: $(cat "$work/err")"; exit 1; }
if grep -q '^ALSA lib' "$work/err" || [ "$(wc -l <"$work/err")" -gt 1 ]; then
    echo "more than one line on standard error:"
    cat "$work/err"
    exit 1
fi
cat "$work/err"
