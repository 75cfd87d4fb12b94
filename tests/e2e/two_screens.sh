#!/usr/bin/env bash
# The program on an X display of two screens, as a classroom's laptop and
# projector: --screen 2 opens the window on the second, at its place there
# and in full screen; --full-screen alone fills the screen the window opens
# on, the display's own (DISPLAY=:N.0 or :N.1).
#
#   two_screens.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1
close_window=$2
caption="P-N přechod"
unset LANGUAGE LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export LANG=C.UTF-8
. "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The laptop's screen and, beside it, the projector's.
start_xvfb -screen 0 1280x800x24 -screen 1 1024x768x24
display=${DISPLAY%.*}

# Starts the program with the arguments on the given display, waits for its
# window and checks the screen it is on and its place and size there
# (screen x y width height); then closes it.
expect_window() {
  local what=$1 expected=$2 status=0 window actual=""
  export DISPLAY=$3
  shift 3
  "$program" "$@" 2>"$work/err" &
  program_pid=$!
  window=$(find_window 20 "$caption" "$program_pid") || fail "$what: no window: $(cat "$work/err")"
  for _ in $(seq 1 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    actual="$SCREEN $X $Y $WIDTH $HEIGHT"
    [ "$actual" = "$expected" ] && break
    sleep 0.1
  done
  [ "$actual" = "$expected" ] || fail "$what: the window is at $actual, expected $expected"
  "$close_window" "$window"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" = 0 ] || fail "$what: exit status $status"
  echo "ok $what: screen $actual"
}

expect_window "no option" "0 57 20 903 615" "$display.0"
expect_window "--screen 2" "1 57 20 903 615" "$display.0" --screen 2
expect_window "--screen 1" "0 57 20 903 615" "$display.0" --screen 1
expect_window "--full-screen --screen 2" "1 0 0 1024 768" "$display.0" --full-screen --screen 2
expect_window "--full-screen" "0 0 0 1280 800" "$display.0" --full-screen
expect_window "--full-screen on the display's second screen" "1 0 0 1024 768" "$display.1" --full-screen
# The screens are counted from the display's own.
expect_window "--full-screen --screen 2 from there" "0 0 0 1280 800" "$display.1" --full-screen --screen 2
