#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: with no option, the normal suite
# first (so a plain fault shows quickly), then the same suite under the sanitizers, then a
# short run of every fuzz target, then the browser test of the web build.
#   --plain     the normal build (build/) and suite only
#   --sanitize  builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
#               and runs the whole suite there; any sanitizer report fails its test.
#   --fuzz      builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
#               short while over its seed corpus, all at once.
#   --web       builds the web version (build-web/, scripts/build.sh --web) and plays it in
#               Debian's headless chromium as a phone (tools/web/browser_test.mjs); its
#               screenshots stay in build-web/test-shots/.
# $KORVANTA_BUILD_DIR overrides build/ (--plain), $KORVANTA_ASAN_BUILD_DIR build-asan/,
# $KORVANTA_FUZZ_BUILD_DIR build-fuzz/.
set -euo pipefail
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
  --sanitize) sanitize ;;
  --fuzz) fuzz ;;
  "")
    plain
    sanitize
    fuzz
    web
    ;;
esac
