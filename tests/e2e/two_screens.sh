#!/usr/bin/env bash
# The program on a desktop of two screens side by side, as a classroom's
# laptop and projector: --screen 2 opens the window on the second, in its
# place there and in full screen; --full-screen alone fills the screen where
# the window manager puts the window, here the one under the mouse pointer.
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
openbox_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The laptop's screen at (0, 0), the projector's right of it at (1280, 0).
start_xvfb -screen 0 1280x800x24 -screen 1 1024x768x24 +xinerama

# Starts the program with the arguments, waits for its window and checks its
# place and size (x y width height, the frame left out); then closes it.
expect_window() {
  local what=$1 expected=$2 status=0 window
  shift 2
  "$program" "$@" 2>"$work/err" &
  program_pid=$!
  window=$(find_window 20 "$caption" "$program_pid") || fail "$what: no window: $(cat "$work/err")"
  local actual=""
  for _ in $(seq 1 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    actual="$X $Y $WIDTH $HEIGHT"
    [ "$actual" = "$expected" ] && break
    sleep 0.1
  done
  [ "$actual" = "$expected" ] || fail "$what: the window is at $actual, expected $expected"
  "$close_window" "$window"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" = 0 ] || fail "$what: exit status $status"
  echo "ok $what: $actual"
}

# Without a window manager the program places its window itself.
expect_window "--screen 2" "$((1280 + 57)) 20 903 615" --screen 2
expect_window "--full-screen --screen 2" "1280 0 1024 768" --full-screen --screen 2
expect_window "--full-screen" "0 0 1280 800" --full-screen

# A window manager that puts a new window on the screen under the pointer.
mkdir -p "$work/config/openbox"
cat > "$work/config/openbox/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>yes</center><monitor>Mouse</monitor></placement>
</openbox_config>
XML
HOME="$work" XDG_CONFIG_HOME="$work/config" openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
sleep 1
xdotool mousemove 1500 400
expect_window "--full-screen under the pointer on the second screen" "1280 0 1024 768" --full-screen
xdotool mousemove 600 400
expect_window "--full-screen under the pointer on the first screen" "0 0 1280 800" --full-screen
