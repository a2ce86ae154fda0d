#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: with no option, the normal suite
# first (so a plain fault shows quickly), then the same suite under the sanitizers, then a
# short run of every fuzz target, the last two from one clang build (build-asan/), then the
# browser test of the web build.
#   --plain     the normal build (build/) and suite only
#   --sanitize  builds into build-asan/ with clang, AddressSanitizer and
#               UndefinedBehaviorSanitizer and runs the whole suite there; any sanitizer
#               report fails its test.
#   --fuzz      builds the libFuzzer targets into build-asan/ and runs each for a short while
#               over its seed corpus, one a core.
#   --web       builds the web version (build-web/, scripts/build.sh --web) and plays it in
#               Debian's headless chromium as a phone (tools/web/browser_test.mjs); its
#               screenshots stay in build-web/test-shots/.
# $KORVANTA_BUILD_DIR overrides build/ (--plain), $KORVANTA_ASAN_BUILD_DIR build-asan/.
set -euo pipefail
[[ "${1:-}" == "-h" || "${1:-}" == "--help" ]] && { sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; }
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
  ""|--plain|--sanitize|--fuzz|--web) ;;
  *)
    echo "test.sh: unknown option $mode (use --plain, --sanitize, --fuzz or --web)" >&2
    exit 2
    ;;
esac
"$root/scripts/install-deps.sh"
# Any sanitizer report ends the program with a failure, so the test fails.
export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# Builds into $1 with the remaining CMake options.
build() {
  local build="$1"
  shift
  local start=$SECONDS
  echo "== $(basename "$build"): build"
  KORVANTA_BUILD_DIR="$build" "$root/scripts/build.sh" "$@"
  echo "== $(basename "$build"): built in $((SECONDS - start)) s"
}

# Runs the tests of build $1 with $2 jobs; the remaining options select them (ctest -R/-E).
run_tests() {
  local build="$1" jobs="$2"
  shift 2
  local start=$SECONDS
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
  echo "== $(basename "$build"): tested in $((SECONDS - start)) s"
}

# The suite's longest checks mostly wait on the game they start, so twice as many tests as
# cores run at once. The fuzz runs are timed, so they get one core each.
suite_jobs=$((2 * $(nproc)))

plain() {
  local build="${KORVANTA_BUILD_DIR:-$root/build}"
  build "$build"
  run_tests "$build" "$suite_jobs"
}

# One clang build serves the sanitizer suite and the fuzz targets: every module carries
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage; only the fuzz
# targets link libFuzzer. $1 is ON to build the tests too, OFF for the fuzz targets alone.
asan_build="${KORVANTA_ASAN_BUILD_DIR:-$root/build-asan}"
clang_build() {
  if ! command -v clang++ >/dev/null; then
    echo "test.sh: clang++ not found (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  # A build-asan/ configured with another compiler (g++ built it once) is configured afresh.
  local fresh=()
  if [ -f "$asan_build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$asan_build/CMakeCache.txt"; then
    fresh=(--fresh)
  fi
  CXX=clang++ build "$asan_build" "${fresh[@]}" -DKORVANTA_SANITIZE=ON -DKORVANTA_FUZZ=ON \
    -DKORVANTA_TESTS="$1" -DKORVANTA_BENCH=OFF
}

sanitize() {
  run_tests "$asan_build" "$suite_jobs" -E '^fuzz_'
}

fuzz() {
  run_tests "$asan_build" "$(nproc)" -R '^fuzz_'
}

web() {
  local start=$SECONDS
  echo "== build-web: build and browser test"
  "$root/scripts/build.sh" --web >/dev/null
  echo "== build-web: built in $((SECONDS - start)) s"
  # Debian's chromium, and node with npm (from Debian unless the machine has its own).
  local missing=()
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
  command -v npm >/dev/null || missing+=(nodejs npm)
  if [ ${#missing[@]} -gt 0 ]; then
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # puppeteer-core only (no browser download), at the versions of the committed lock file.
  (cd "$root/tools/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  node "$root/tools/web/browser_test.mjs"
  echo "== build-web: built and tested in $((SECONDS - start)) s"
}

case "$mode" in
  --plain) plain ;;
  --web) web ;;
  --sanitize)
    clang_build ON
    sanitize
    ;;
  --fuzz)
    clang_build OFF
    fuzz
    ;;
  "")
    plain
    clang_build ON
    sanitize
    fuzz
    web
    ;;
esac
