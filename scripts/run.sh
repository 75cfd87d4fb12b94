#!/usr/bin/env bash
# Builds the simulation and opens its window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "P-N přechod needs a graphical display: start it from a desktop session, or set DISPLAY to a running X server." >&2
  exit 1
fi

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target pn-prechod
exec "$root/build/app/pn-prechod"
