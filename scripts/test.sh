#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   --sanitize  builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
#               and runs the whole suite there; any sanitizer report fails its test.
#   --fuzz      builds the libFuzzer targets with clang into build-fuzz/ and runs a short,
#               bounded run of each over its seed corpus (skipped when clang++ is missing).
# $KORVANTA_BUILD_DIR overrides the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
"$root/scripts/install-deps.sh"
# Any sanitizer report ends the program with a failure, so the test fails.
export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
case "$mode" in
  --sanitize)
    export KORVANTA_BUILD_DIR="${KORVANTA_BUILD_DIR:-$root/build-asan}"
    # g++ 12 warns wrongly about an uninitialised value inside <regex> under the sanitizers.
    "$root/scripts/build.sh" -DKORVANTA_SANITIZE=ON -DKORVANTA_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS=-Wno-error=maybe-uninitialized"
    ;;
  --fuzz)
    if ! command -v clang++ >/dev/null; then
      echo "clang++ not found: no fuzz run"
      exit 0
    fi
    export KORVANTA_BUILD_DIR="${KORVANTA_BUILD_DIR:-$root/build-fuzz}"
    CXX=clang++ "$root/scripts/build.sh" -DKORVANTA_FUZZ=ON -DKORVANTA_TESTS=OFF -DKORVANTA_BENCH=OFF
    ;;
  "")
    "$root/scripts/build.sh"
    ;;
  *)
    echo "test.sh: unknown option $mode (use --sanitize or --fuzz)" >&2
    exit 2
    ;;
esac
build="${KORVANTA_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
