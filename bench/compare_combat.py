#!/usr/bin/env python3
"""Runs two builds of the combat benchmark one after the other, three rounds, and prints the
engine's frame of each beside the plain loop of the same run, as a ratio.
Usage: bench/compare_combat.py BEFORE_BINARY AFTER_BINARY [taskset cpu list, default 2]"""
import json
import statistics
import subprocess
import sys

if len(sys.argv) < 3 or sys.argv[1] in ("-h", "--help"):
    print(__doc__)
    sys.exit(0 if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help") else 2)
binaries = {"before": sys.argv[1], "after": sys.argv[2]}
cpus = sys.argv[3] if len(sys.argv) > 3 else "2"
times = {name: {} for name in binaries}
for _ in range(3):
    for name, binary in binaries.items():
        out = subprocess.run(["taskset", "-c", cpus, binary, "--benchmark_format=json"], check=True,
                             capture_output=True, text=True).stdout
        for b in json.loads(out)["benchmarks"]:
            times[name].setdefault(b["name"], []).append(b["real_time"])


def median(name, benchmark):
    return statistics.median(times[name][benchmark])


scenes = sorted({n.split("/", 1)[1] for n in times["after"] if n.startswith("BM_CombatFrame/")},
                key=lambda s: [int(x) for x in s.split("/")])
print(f"{'bullets, guns':<16}{'plain loop':>12}{'before':>12}{'ratio':>8}{'after':>12}{'ratio':>8}")
for scene in scenes:
    reference = median("after", f"BM_CombatReference/{scene}")
    line = f"{scene.replace('/', ', '):<16}{reference:>9.1f} us"
    for name in binaries:
        engine = median(name, f"BM_CombatFrame/{scene}")
        line += f"{engine:>9.1f} us{engine / median(name, f'BM_CombatReference/{scene}'):>7.2f}x"
    print(line)
