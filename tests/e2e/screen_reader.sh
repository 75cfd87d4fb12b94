#!/usr/bin/env bash
# Starts the built program in a fresh X server with its own D-Bus session and
# accessibility bus, as a desktop with a screen reader has them, lets
# screen_reader.py read and operate it through AT-SPI, then closes the window
# as a window manager would. The program must end with exit code 0, and no
# bus or helper of the test may outlive it.
# Usage: screen_reader.sh PROGRAM CLOSE_WINDOW [cs|en]: the window starts in
# the C locale, which speaks Czech (the default), or in an English locale, and
# is read in its language.
set -euo pipefail
program=$1
close_window=$2
language=${3:-cs}
here=$(cd "$(dirname "$0")" && pwd)
case $language in
  cs) caption="P-N přechod" locale=C.UTF-8 ;;
  en) caption="P-N junction" locale=en_GB.UTF-8 ;;
  *) echo "unknown language $language" >&2; exit 2 ;;
esac
. "$here/../support/script.sh"

if [ -z "${SCREEN_READER_SESSION:-}" ]; then
  . "$(dirname "$0")/../support/xvfb.sh"
  runtime=$(mktemp -d)
  trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
  start_xvfb
  status=0
  XDG_RUNTIME_DIR=$runtime SCREEN_READER_SESSION=1 dbus-run-session -- bash "$0" "$@" || status=$?

  # Every process of the session carries its runtime folder: the buses, the
  # registry the accessibility bus started, the program. All must end.
  session_processes() {
    { grep -lsz "^XDG_RUNTIME_DIR=$runtime\$" /proc/[0-9]*/environ || true; } | cut -d/ -f3
  }
  for _ in $(seq 1 50); do
    [ -z "$(session_processes)" ] && break
    sleep 0.1
  done
  left=$(session_processes)
  if [ -n "$left" ]; then
    ps -o pid=,args= -p "${left//$'\n'/,}" >&2
    kill $left 2>/dev/null || true
    fail "processes of the session outlived it"
  fi
  exit "$status"
fi

# Inside the session: the accessibility bus, the program, the reader.
unset QT_QPA_PLATFORM
launcher=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  if [ -n "$launcher" ]; then
    kill "$launcher" 2>/dev/null || true
    wait "$launcher" 2>/dev/null || true
  fi
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$locale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
program_pid=$!

/usr/bin/python3 "$here/screen_reader.py" "$language" || fail "the screen reader did not find what it should"

window=$(find_window 1 "$caption") || fail "no window with the caption \"$caption\""
closes_with_0 "$close_window" "$window" "$program_pid"
program_pid=""
