#!/usr/bin/env bash
# Builds the benchmarks and the game optimised, runs every benchmark and measured run, and
# prints one table: figure, measured value, goal, met or not.
# Usage: bench/run_all.sh [build folder]   (default build-bench, RelWithDebInfo)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

for m in combat platform profile foundation; do
    "$build/bench/korvanta_bench_$m" --benchmark_format=json --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true >"$out/$m.json" 2>/dev/null
done

game="$build/korvanta"
# Headless simulation and peak memory: 20 waves from a fresh save, nothing drawn; an hour
# of game time at most, so a bot that gets stuck still ends the run.
/usr/bin/time -v -o "$out/run_time.txt" "$game" --headless --autoplay --waves 20 --seed 1 --max-minutes 60 \
    --data-dir "$out/run" --assets "$root/assets" >"$out/run.txt" 2>/dev/null || true
# Cold start to the first drawn frame: configuration, save, board and pictures.
for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$game" --headless --frames 1 --data-dir "$out/cold$i" --assets "$root/assets" \
        --screenshot "$out/cold$i.png" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 )) >>"$out/cold.txt"
done

# break_infinity.js in a folder of its own, beside its script (not in the repository).
node_dir="$root/bench/node"
if [ ! -d "$node_dir/node_modules/break_infinity.js" ]; then
    (cd "$node_dir" && npm install --no-save --no-package-lock --silent break_infinity.js >/dev/null)
fi
node "$node_dir/big_number_bench.js" >"$out/node.txt"

python3 "$root/bench/report.py" "$out"
