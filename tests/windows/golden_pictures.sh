#!/usr/bin/env bash
# Runs the golden-pictures test of the Windows build under Wine: the window,
# drawn offscreen, must match tests/golden/*.png pixel for pixel, as on Linux.
#   golden_pictures.sh GOLDEN_PICTURES_TESTS.exe
set -euo pipefail
. "$(dirname "$0")/wine_session.sh"
start_wine_session
wine "$1"
