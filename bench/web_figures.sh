#!/usr/bin/env bash
# The web build's figures, written into bench/README.md between its "web figures" marks:
# the bytes of a first visit over the wire (web/serve.py sends the compressed copies),
# navigation to the first game frame, the same first visit playable on 4G with the processor
# slowed 4 times, and the main-thread time per frame of ?combat-stage in Debian's headless
# chromium as a phone (tools/web/figures.mjs). Builds the web version first; needs what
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
timing="$(node "$root/tools/web/figures.mjs")"
table="$(python3 - "$timing" <<'PY'
import json, sys
t = json.loads(sys.argv[1])
size = t["wireBytes"] / 1e6
rows = [
    ("first visit over the wire (all files, compressed)", f"{size:.2f} MB", "<= 1.8 MB", size <= 1.8),
    ("navigation to first game frame (median of 3)", f"{t['firstFrameMs']:.0f} ms", "<= 2000 ms", t["firstFrameMs"] <= 2000),
    ("  to the game started behind its loading screen", f"{t['startedMs']:.0f} ms", "-", True),
    ("  to the loading screen gone (it holds 2.4 s)", f"{t['playableMs']:.0f} ms", "-", True),
    ("first visit on 4G, processor 4x slower: to playable", f"{t['slowPlayableMs']:.0f} ms", "<= 8000 ms",
     t["slowPlayableMs"] <= 8000),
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
