#!/usr/bin/env bash
# Configures and builds Korvanta into build/ (or $KORVANTA_BUILD_DIR).
#   --web  builds the browser version into build-web/ (or $KORVANTA_WEB_BUILD_DIR) with
#          emscripten: index.html, index.js, index.wasm, index.data (assets and font), the
#          manifest and the service worker. Its libraries are built once (scripts/web-deps.sh).
# Any other arguments go to CMake.
set -euo pipefail
[[ "${1:-}" == "-h" || "${1:-}" == "--help" ]] && { sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; }
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANTA_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
# Relative paths in the compiler cache let a fresh clone reuse an earlier build's objects;
# the precompiled test header needs the two sloppiness flags to be cached at all.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ "${1:-}" = "--web" ]; then
  shift
  deps="$("$root/scripts/web-deps.sh")"
  build="${KORVANTA_WEB_BUILD_DIR:-$root/build-web}"
  # emcc's optimiser runs on the node found here.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  # emcmake names its cmake call on stderr; errors still show.
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANTA_WEB_DEPS="$deps" -DKORVANTA_WERROR=ON \
    -DKORVANTA_TESTS=OFF -DKORVANTA_BENCH=OFF "$@" > /dev/null 2> >(grep -v "^configure: " >&2)
  cmake --build "$build" -j "$jobs"
  exit 0
fi
# Our own scripts and CI treat warnings as errors; a plain CMake build does not.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$jobs"
