#!/bin/sh
# Files the user asks for on the real executable: a screenshot, a balance chart or a sweep
# table onto a folder, a device or a FIFO is refused with one line and exit 1, and the thing
# at the path is left alone; a link is written through.
# Usage: output_files_check.sh KORVANTA ASSETS WORKDIR
set -u
exe=$1
assets=$2
work=$3
rm -rf "$work" && mkdir -p "$work/folder" || exit 1
mkfifo "$work/fifo" || exit 1
touch "$work/file"
ln -s "$work/file" "$work/link"
# case: what to run (PATH stands for the output path), the path, whether it is written
while IFS='|' read -r run path written; do
    args=$(echo "$run" | sed "s|PATH|$path|g")
    # shellcheck disable=SC2086
    timeout 60 "$exe" $args --assets "$assets" --data-dir "$work/data" >/dev/null 2>"$work/err"
    code=$?
    if [ "$written" = yes ]; then
        [ "$code" -eq 0 ] && [ -s "$path" ] || { echo "$args gave $code and wrote nothing:"; cat "$work/err"; exit 1; }
    else
        [ "$code" -eq 1 ] && [ "$(grep -c . "$work/err")" -eq 1 ] && grep -q "cannot write\|cannot create" "$work/err" \
            || { echo "$args gave $code:"; cat "$work/err"; exit 1; }
    fi
done <<CASES
--headless --frames 3 --screenshot PATH|$work/folder|no
--headless --frames 3 --screenshot PATH|/dev/full|no
--headless --frames 3 --screenshot PATH|$work/fifo|no
--headless --frames 6 --screenshot-every 3 PATH|/dev/full|no
--headless --frames 6 --screenshot-every 3 PATH|$work/file|no
--headless --frames 3 --screenshot PATH|$work/link|yes
balance --to 5 --svg PATH|$work/fifo|no
balance --to 5 --svg PATH|/dev/null|no
balance --to 5 --svg PATH|$work/folder|no
balance --to 5 --svg PATH|$work/link|yes
CASES
[ -p "$work/fifo" ] && [ -d "$work/folder" ] && [ -L "$work/link" ] || { echo "a path was replaced"; ls -l "$work"; exit 1; }
[ -c /dev/null ] || { echo "/dev/null was replaced"; exit 1; }
echo ok
