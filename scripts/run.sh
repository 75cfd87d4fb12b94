#!/usr/bin/env bash
# Builds the simulation and opens its window. Without a display the program
# itself says so and exits with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target pn-prechod
exec "$root/build/app/pn-prechod"
