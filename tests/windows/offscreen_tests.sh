#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine, on a fresh Windows
# desktop: the window is drawn offscreen, as by the Linux tests, and must
# match tests/golden/*.png pixel for pixel as there.
#   offscreen_tests.sh TESTS.exe
set -euo pipefail
. "$(dirname "$0")/wine_session.sh"
start_wine_session
wine "$1"
