#!/usr/bin/env bash
# Builds the simulation, without its tests, in build-run/ and opens its
# window. Installs only what building and running need. Without a display
# the program itself says so and exits with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-run" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-run" --target pn-prechod
exec "$root/build-run/app/pn-prechod"
