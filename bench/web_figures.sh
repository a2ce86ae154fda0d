#!/usr/bin/env bash
# The web build's figures, written into bench/README.md between its "web figures" marks:
# download size (index.wasm + index.js + index.data, gzip -9), navigation to the first game
# frame and the main-thread time per frame of ?combat-stage in Debian's headless chromium as
# a phone (tools/web/figures.mjs). Builds the web version first; needs what
# scripts/test.sh --web needs.
set -euo pipefail
if [ $# -gt 0 ]; then
  echo "bench/web_figures.sh: measures the web build and writes its figures into bench/README.md (no options)"
  [ "$1" = "--help" ] && exit 0
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANTA_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/build.sh" --web >/dev/null
(cd "$root/tools/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
bytes=0
for f in index.wasm index.js index.data; do
  bytes=$((bytes + $(gzip -9 -c "$build/$f" | wc -c)))
done
timing="$(node "$root/tools/web/figures.mjs")"
table="$(python3 - "$bytes" "$timing" <<'PY'
import json, sys
size = int(sys.argv[1]) / 1e6
t = json.loads(sys.argv[2])
rows = [
    ("download, gzip (wasm + js + data)", f"{size:.2f} MB", "<= 5 MB", size <= 5),
    ("navigation to first game frame (median of 3)", f"{t['firstFrameMs']:.0f} ms", "<= 2000 ms", t["firstFrameMs"] <= 2000),
    ("  to the game started behind its loading screen", f"{t['startedMs']:.0f} ms", "-", True),
    ("  to the loading screen gone (it holds 2.4 s)", f"{t['playableMs']:.0f} ms", "-", True),
    (f"--combat-stage main-thread time a frame ({t['combatFrames']} frames)", f"{t['combatMedianMs']:.2f} ms", "<= 6 ms",
     t["combatMedianMs"] <= 6),
]
print(f"{'figure':<60} {'measured':<12} {'goal':<12} met")
for name, measured, goal, met in rows:
    print(f"{name:<60} {measured:<12} {goal:<12} {('yes' if met else 'NO') if goal != '-' else ''}".rstrip())
PY
)"
echo "$table"
python3 - "$root/bench/README.md" "$table" "$(date +%F)" "$(nproc)" "$(cut -d' ' -f1 /proc/loadavg)" <<'PY'
import sys
path, table, day, cores, load = sys.argv[1:]
text = open(path).read()
start, end = "<!-- web figures -->", "<!-- end of web figures -->"
block = f"{start}\n{cores} cores, load average {load}, {day}:\n\n```\n{table}\n```\n{end}"
if start in text:
    text = text[:text.index(start)] + block + text[text.index(end) + len(end):]
else:
    text = text.rstrip("\n") + "\n\n" + block + "\n"
open(path, "w").write(text)
PY
