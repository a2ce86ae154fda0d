#!/usr/bin/env python3
"""Reads the figures run_all.sh gathered in a folder and prints the table."""
import json
import re
import sys
from pathlib import Path

out = Path(sys.argv[1])


def median(module, name, field="real_time"):
    for b in json.loads((out / f"{module}.json").read_text())["benchmarks"]:
        if b["name"] == f"{name}_median":
            return b[field]
    raise SystemExit(f"report: no {name} in {module}.json")


rows = []


def row(figure, value, unit, goal, met):
    rows.append((figure, f"{value:,.2f} {unit}", goal, "yes" if met else "NO"))


frame = median("combat", "BM_CombatFrame/300/30")
row("combat frame (30 guns, 10 enemies, 300 bullets)", frame, "us", "<= 50 us", frame <= 50)
# The engine's frame over the same fight as a plain loop (bench/combat/combat_reference.h).
for bullets, guns, goal in [(300, 30, 2.5), (10, 30, None), (100, 30, None), (1000, 30, None), (3000, 30, 3.0),
                            (300, 10, None), (300, 60, None), (300, 120, None), (300, 240, 3.0)]:
    engine = median("combat", f"BM_CombatFrame/{bullets}/{guns}")
    reference = median("combat", f"BM_CombatReference/{bullets}/{guns}")
    ratio = engine / reference
    figure = f"  {bullets} bullets, {guns} guns: {engine:.1f} us vs plain loop {reference:.1f} us"
    if goal is None:
        rows.append((figure, f"{ratio:.2f} x", "-", ""))
    else:
        row(figure, ratio, "x", f"<= {goal}x", ratio <= goal)
allocs = median("combat", "BM_CombatFrame/300/30", "allocs_per_frame")
row("heap allocations per steady combat frame", allocs, "", "0", allocs == 0)

run = (out / "run.txt").read_text()
times = [float(t) for t in re.findall(r"t=([0-9.]+)", run)]
wall = re.search(r"Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+):([0-9.]+)", (out / "run_time.txt").read_text())
seconds = int(wall.group(1) or 0) * 3600 + int(wall.group(2)) * 60 + float(wall.group(3))
# Headless frames are 1/60 s of game time; a run short of 20 waves ran its full hour.
frames = (times[-1] if len(times) >= 20 else 3600.0) * 60.0
fps = frames / seconds if seconds > 0 else 0.0
row(f"headless run, {len(times)} of 20 waves ({frames:,.0f} frames, {seconds:.2f} s)", fps, "frames/s", ">= 10,000", fps >= 10000)

draw = median("platform", "BM_DrawBusyFrame/500/100")
row("drawn frame 540x960 (500 sprites, 100 texts)", draw, "ms", "<= 8 ms", draw <= 8)

cold = sorted(int(x) for x in (out / "cold.txt").read_text().split())
cold_ms = cold[len(cold) // 2] / 1000.0
row("cold start to first frame (median of 5)", cold_ms, "ms", "<= 300 ms", cold_ms <= 300)

save_us = (median("profile", "BM_ProfileToJson") + median("profile", "BM_SaveFileEncode")) / 1000.0
row("one save (JSON + cipher, no disk write)", save_us, "us", "<= 1000 us", save_us <= 1000)

node = dict(line.split() for line in (out / "node.txt").read_text().splitlines())
for op, name in [("add", "Add"), ("multiply", "Multiply"), ("compare", "Compare"), ("tostring3", "ToString3")]:
    ours = median("foundation", f"BM_BigNumber{name}")
    ratio = float(node[op]) / ours
    row(f"BigNumber {op}: {ours:.1f} ns vs break_infinity.js {float(node[op]):.1f} ns", ratio, "x faster",
        ">= 3x", ratio >= 3)

rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", (out / "run_time.txt").read_text()).group(1))
row("peak memory of a 20-wave headless run", rss / 1024.0, "MB", "<= 80 MB", rss / 1024.0 <= 80)

widths = [max(len(r[i]) for r in rows + [("figure", "measured", "goal", "met")]) for i in range(4)]
for r in [("figure", "measured", "goal", "met")] + rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)))
