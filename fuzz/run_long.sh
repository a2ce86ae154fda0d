#!/usr/bin/env bash
# Runs every fuzz target for N minutes each (default 10) in build-fuzz/ (built with clang if
# needed). New inputs go to build-fuzz/fuzz/found/<target>/, crashes to build-fuzz/fuzz/crashes/.
# Exit 1 if any target found a crash.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
build="${KORVANTA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/install-deps.sh"
CXX=clang++ KORVANTA_BUILD_DIR="$build" "$root/scripts/build.sh" -DKORVANTA_FUZZ=ON -DKORVANTA_TESTS=OFF -DKORVANTA_BENCH=OFF
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=0
mkdir -p "$build/fuzz/crashes"
for corpus in "$root"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  found="$build/fuzz/found/$name"
  mkdir -p "$found"
  echo "== fuzz_$name: $minutes min"
  if ! "$build/fuzz_$name" -max_total_time=$((minutes * 60)) -max_len=8192 -print_final_stats=1 \
       -artifact_prefix="$build/fuzz/crashes/$name-" "$found" "$corpus" 2>"$build/fuzz/$name.log"; then
    echo "fuzz_$name: CRASH (see $build/fuzz/$name.log)"
    failed=1
  fi
  grep -E "stat::number_of_executed_units|cov:" "$build/fuzz/$name.log" | tail -2 || true
done
exit $failed
