#!/usr/bin/env bash
# Installs what is missing, builds, and plays Korvanta in a window.
# Any arguments go to the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
game="${KORVANTA_BUILD_DIR:-$root/build}/korvanta"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "No display found. To play headless, run:"
  echo "  $game --headless --autoplay --waves 30 --screenshot-every 600 shots/"
  exit 1
fi
exec "$game" --assets "$root/assets" "$@"
