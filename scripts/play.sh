#!/usr/bin/env bash
# Installs what is missing, builds, and plays Korvanta in a window.
# Any arguments go to the game (try --help).
#   --web [--port N]  builds the browser version if needed and serves it on 127.0.0.1:N
#                     (8080 unless given); open the address it prints.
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
  port=8080
  if [ "${1:-}" = "--port" ]; then
    [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "play.sh: --port needs a number" >&2; exit 2; }
    port="$2"
    shift 2
  fi
  [ $# -eq 0 ] || { echo "play.sh --web: unknown option $1 (use --port N)" >&2; exit 2; }
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh" --web >/dev/null
  exec python3 "$root/web/serve.py" "${KORVANTA_WEB_BUILD_DIR:-$root/build-web}" --port "$port"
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
