#!/usr/bin/env bash
# Installs what is missing, builds, and plays Korvanta in a window.
# Any arguments go to the game (try --help).
#   --web [--lan] [--port N]  builds the browser version if needed and serves it on
#                     127.0.0.1:N (8080 unless given); open the address it prints. With
#                     --lan it listens on every network interface over HTTPS (a certificate
#                     made once by openssl) for a phone on the same network, and prints its
#                     addresses and the certificate's fingerprint.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ "${1:-}" == "-h" || "${1:-}" == "--help" ]]; then
  sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"
  game="${KORVANTA_BUILD_DIR:-$root/build}/korvanta"
  if [ -x "$game" ]; then echo; "$game" --help; else echo "The game's own options: build it, then build/korvanta --help"; fi
  exit 0
fi
if [ "${1:-}" = "--web" ]; then
  shift
  serve=(--port 8080)
  while [ $# -gt 0 ]; do
    case "$1" in
      --port)
        [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "play.sh: --port needs a number" >&2; exit 2; }
        serve+=(--port "$2")
        shift 2
        ;;
      --lan) serve+=(--lan); shift ;;
      *) echo "play.sh --web: unknown option $1 (use --lan, --port N)" >&2; exit 2 ;;
    esac
  done
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --web >/dev/null
  exec python3 "$root/web/serve.py" "${KORVANTA_WEB_BUILD_DIR:-$root/build-web}" "${serve[@]}"
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
game="${KORVANTA_BUILD_DIR:-$root/build}/korvanta"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "No display found. To play headless, run:"
  echo "  $game --headless --autoplay --waves 30 --screenshot-every 600 shots/"
  exit 1
fi
exec "$game" --assets "$root/assets" "$@"
