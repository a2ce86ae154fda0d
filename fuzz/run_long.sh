#!/usr/bin/env bash
# Fuzzes every input for MINUTES each (default 10), all targets at once, in the clang build
# that scripts/test.sh uses, build-asan/ (built if needed), and prints one line a target:
# executions, coverage, corpus size and crashes. New inputs go to build-asan/fuzz/found/<target>/,
# crashes to build-asan/fuzz/crashes/<target>-*, each target's log to build-asan/fuzz/<target>.log.
#   $KORVANTA_FUZZ_JOBS   targets fuzzed at the same time (default: all of them)
# Exit 1 if any target found a crash.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "run_long.sh: MINUTES must be a whole number above 0" >&2; exit 2; }
build="${KORVANTA_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/install-deps.sh"
echo "building the fuzz targets into $build"
mkdir -p "$build/fuzz"
CXX=clang++ KORVANTA_BUILD_DIR="$build" "$root/scripts/build.sh" -DKORVANTA_FUZZ=ON -DKORVANTA_TESTS=OFF \
  -DKORVANTA_BENCH=OFF >"$build/fuzz/build.log" 2>&1 || { tail -20 "$build/fuzz/build.log"; exit 1; }
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# Crashes of an earlier run are in its report; this run counts its own.
rm -rf "$build/fuzz/crashes"
mkdir -p "$build/fuzz/crashes"
targets=()
for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
jobs="${KORVANTA_FUZZ_JOBS:-${#targets[@]}}"
echo "$(date -u '+%F %T') UTC: ${#targets[@]} targets, $minutes min each, $jobs at a time"

fuzz_one() {
  local name="$1" found="$build/fuzz/found/$1" largest max_len=8192
  mkdir -p "$found"
  # A corpus with a seed above 8 KiB (the deeply nested JSON) keeps it whole, as the test does.
  largest=$(find "$root/fuzz/corpus/$name" -type f -printf '%s\n' | sort -n | tail -1)
  [ "${largest:-0}" -gt 8192 ] && max_len=524288
  "$build/fuzz/fuzz_$name" -max_total_time=$((minutes * 60)) -max_len=$max_len -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/crashes/$name-" "$found" "$root/fuzz/corpus/$name" >"$build/fuzz/$name.log" 2>&1 || true
}
export -f fuzz_one
export build root minutes
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$@"' _ {}

# The figures: the fuzzer's last status line holds the coverage (edges "cov", features "ft")
# and the corpus; its final statistics the executions.
failed=0
printf '%-18s %12s %8s %8s %8s %s\n' target executions cov ft corpus crashes
for name in "${targets[@]}"; do
  log="$build/fuzz/$name.log"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  status="$(grep -E '^#[0-9]+' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' <<<"$status" | grep -o '[0-9]*$' || echo '?')"
  ft="$(grep -o 'ft: [0-9]*' <<<"$status" | grep -o '[0-9]*$' || echo '?')"
  corp="$(grep -o 'corp: [0-9]*' <<<"$status" | grep -o '[0-9]*$' || echo '?')"
  crashes="$(find "$build/fuzz/crashes" -name "$name-*" | wc -l)"
  [ "$crashes" -eq 0 ] || failed=1
  grep -q 'stat::number_of_executed_units' "$log" || failed=1
  printf '%-18s %12s %8s %8s %8s %s\n' "$name" "$runs" "$cov" "$ft" "$corp" "$crashes"
done
echo "$(date -u '+%F %T') UTC: done"
[ "$failed" -eq 0 ] || echo "a target crashed or did not finish: see $build/fuzz/crashes and the logs"
exit $failed
