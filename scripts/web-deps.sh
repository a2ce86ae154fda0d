#!/usr/bin/env bash
# Builds the libraries of the web build once per machine: SDL2, SDL2_image (PNG and SVG
# through its own decoders), FreeType, SDL2_ttf and a reduced libcrypto, all static, with
# Debian's emscripten, from Debian's source packages. Installs emscripten if it is missing.
# Prints the folder they went to: $KORVANTA_WEB_DEPS (default ~/.cache/korvanta-web) plus
# one sub-folder per set of versions, so a new Debian version or a new recipe builds anew
# and an unchanged one is reused. Runs unattended (CI, root, no input).
set -euo pipefail
[[ "${1:-}" == "-h" || "${1:-}" == "--help" ]] && { sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; }
if [ $# -gt 0 ]; then
  echo "scripts/web-deps.sh: unknown option $1 (it takes none; --help tells what it does)" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${KORVANTA_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/korvanta-web}"
# Raise when the way a library is built changes.
recipe=1

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
apt_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
apt_install emscripten dpkg-dev cmake ninja-build ccache make perl xz-utils
# emcc's optimiser runs on the node found here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# Source package -> the binary package whose candidate version names it.
declare -A sources=(
  [libsdl2]=libsdl2-dev
  [libsdl2-image]=libsdl2-image-dev
  [libsdl2-ttf]=libsdl2-ttf-dev
  [freetype]=libfreetype-dev
  [openssl]=libssl-dev
)
candidate() { apt-cache policy "$1" | awk '/Candidate:/ {print $2}'; }
declare -A version
key="em$(dpkg-query -W -f='${Version}' emscripten)-r$recipe"
for s in libsdl2 libsdl2-image libsdl2-ttf freetype openssl; do
  version[$s]="$(candidate "${sources[$s]}")"
  if [ -z "${version[$s]}" ] || [ "${version[$s]}" = "(none)" ]; then
    echo "web-deps: no Debian version of ${sources[$s]} known (run apt-get update)" >&2
    exit 1
  fi
  key="$key-$s${version[$s]}"
done
key="$(printf '%s' "$key" | tr -c 'A-Za-z0-9.+_-' '_')"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

start=$SECONDS
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$prefix"
# A copy of the machine's apt sources with the source type added: the machine's own lists
# stay untouched.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/sources.list"
else
  : >"$work/apt/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt" -o "APT::Sandbox::User=root")
echo "web-deps: fetching the sources" >&2
apt-get "${apt_opts[@]}" update -qq >&2
cd "$work"
for s in libsdl2 libsdl2-image libsdl2-ttf freetype; do
  apt-get "${apt_opts[@]}" source -qq "$s=${version[$s]}" >&2
done
# OpenSSL's .dsc is not enough to unpack it here; its upstream tarball is.
uri="$(apt-get "${apt_opts[@]}" source --print-uris -qq "openssl=${version[openssl]}" |
  grep -o "'[^']*\.orig\.tar\.gz'" | tr -d "'" | head -n1)"
[ -n "$uri" ] || { echo "web-deps: no OpenSSL source tarball found" >&2; exit 1; }
/usr/lib/apt/apt-helper "${apt_opts[@]}" download-file "$uri" openssl.orig.tar.gz >&2
mkdir openssl && tar -xzf openssl.orig.tar.gz -C openssl --strip-components=1

jobs="$(nproc)"
flags="-O2 -fexceptions"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY)
build_cmake() {
  local dir="$1"
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" "${cmake_common[@]}" "$@" >"$work/$(basename "$dir").log" 2>&1 ||
    { tail -n 30 "$work/$(basename "$dir").log" >&2; return 1; }
  cmake --build "$dir/build-web" -j "$jobs" >>"$work/$(basename "$dir").log" 2>&1 &&
    cmake --install "$dir/build-web" >>"$work/$(basename "$dir").log" 2>&1 ||
    { tail -n 30 "$work/$(basename "$dir").log" >&2; return 1; }
  echo "web-deps: $(basename "$dir") built ($((SECONDS - start)) s)" >&2
}
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

build_cmake "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_CCACHE=OFF &
sdl=$!
build_cmake "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype=$!
(
  # Only what MD5, Triple DES ECB and Base64 need, without threads, sockets or assembly.
  cd "$work/openssl"
  CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 --prefix="$prefix" --libdir=lib \
    no-asm no-shared no-threads no-dso no-engine no-async no-sock no-tests no-legacy no-afalgeng \
    no-ui-console no-secure-memory no-stdio no-autoload-config no-ocsp no-cms no-ts no-srp no-ct \
    no-cmp no-dtls no-ssl3 no-comp no-ec2m no-sm2 no-sm3 no-sm4 no-whirlpool no-idea no-seed \
    no-camellia no-aria no-bf no-cast no-rc2 no-rc4 no-rc5 no-mdc2 no-md4 no-rmd160 no-blake2 \
    no-chacha no-poly1305 no-siphash no-scrypt no-gost no-ktls -O2 >"$work/openssl.log" 2>&1 &&
    make -j "$jobs" build_libs >>"$work/openssl.log" 2>&1 &&
    make install_dev >>"$work/openssl.log" 2>&1 ||
    { tail -n 30 "$work/openssl.log" >&2; exit 1; }
  rm -f "$prefix"/lib/libssl.*
  echo "web-deps: openssl built ($((SECONDS - start)) s)" >&2
) &
openssl=$!
wait "$sdl"
build_cmake "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
image=$!
wait "$freetype"
build_cmake "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
wait "$image"
wait "$openssl"
rm -rf "$work"
touch "$prefix/.complete"
echo "web-deps: all built in $((SECONDS - start)) s into $prefix" >&2
echo "$prefix"
