#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: with no option, the normal suite
# first (so a plain fault shows quickly), then the same suite under the sanitizers, then a
# short run of every fuzz target.
#   --plain     the normal build (build/) and suite only
#   --sanitize  builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
#               and runs the whole suite there; any sanitizer report fails its test.
#   --fuzz      builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
#               short while over its seed corpus, all at once.
# $KORVANTA_BUILD_DIR overrides build/ (--plain), $KORVANTA_ASAN_BUILD_DIR build-asan/,
# $KORVANTA_FUZZ_BUILD_DIR build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
  ""|--plain|--sanitize|--fuzz) ;;
  *)
    echo "test.sh: unknown option $mode (use --plain, --sanitize or --fuzz)" >&2
    exit 2
    ;;
esac
"$root/scripts/install-deps.sh"
# Any sanitizer report ends the program with a failure, so the test fails.
export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# Builds into $1 with the remaining CMake options and runs its tests.
build_and_test() {
  local build="$1"
  shift
  local start=$SECONDS
  echo "== $(basename "$build"): build and test"
  KORVANTA_BUILD_DIR="$build" "$root/scripts/build.sh" "$@"
  echo "== $(basename "$build"): built in $((SECONDS - start)) s"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
  echo "== $(basename "$build"): built and tested in $((SECONDS - start)) s"
}

plain() {
  build_and_test "${KORVANTA_BUILD_DIR:-$root/build}"
}

sanitize() {
  # g++ 12 warns wrongly about an uninitialised value inside <regex> under the sanitizers.
  build_and_test "${KORVANTA_ASAN_BUILD_DIR:-$root/build-asan}" -DKORVANTA_SANITIZE=ON -DKORVANTA_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-Wno-error=maybe-uninitialized"
}

fuzz() {
  if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: no fuzz run"
    return 0
  fi
  CXX=clang++ build_and_test "${KORVANTA_FUZZ_BUILD_DIR:-$root/build-fuzz}" -DKORVANTA_FUZZ=ON -DKORVANTA_TESTS=OFF \
    -DKORVANTA_BENCH=OFF
}

case "$mode" in
  --plain) plain ;;
  --sanitize) sanitize ;;
  --fuzz) fuzz ;;
  "")
    plain
    sanitize
    fuzz
    ;;
esac
