#!/usr/bin/env bash
# Configures and builds Korvanta into build/ (or $KORVANTA_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANTA_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
# Relative paths in the compiler cache let a fresh clone reuse an earlier build's objects;
# the precompiled test header needs the two sloppiness flags to be cached at all.
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# Our own scripts and CI treat warnings as errors; a plain CMake build does not.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$jobs"
