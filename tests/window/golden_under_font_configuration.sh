#!/usr/bin/env bash
# Runs the golden pictures under a user's font configuration (FONTCONFIG_FILE)
# that prefers DejaVu to every face the window could be asked for and turns
# antialiasing off. First checks with fontconfig's own tool that the
# configuration does so on this machine. The window must not change a pixel.
# Usage: golden_under_font_configuration.sh WINDOW_TESTS CONFIGURATION
set -euo pipefail
window_tests=$1
export FONTCONFIG_FILE=$2

. "$(dirname "$0")/../support/script.sh"

for family in serif sans-serif "Liberation Serif" "Liberation Sans" "Times New Roman" Arial "MS Sans Serif"; do
  match=$(fc-match -f '%{family[0]}|%{antialias}|%{autohint}' "$family")
  [[ "$match" == "DejaVu "*"|False|True" ]] || fail "$family: $match, not DejaVu without antialiasing"
done
echo "fontconfig gives DejaVu without antialiasing, with the autohinter, for every face asked for"
QT_QPA_PLATFORM=offscreen "$window_tests" --gtest_filter='Lesson/GoldenPicturesTest.*' --gtest_brief=1
