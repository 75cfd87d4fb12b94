#!/usr/bin/env bash
# The command line of the Windows program, which has no console: --help and
# --version answer in a message box and end with 0 once it is closed, an
# unknown argument is refused in one and ends with 2; no main window opens.
#   command_line.sh PROGRAM.exe
set -euo pipefail
program=$1
caption="P-N přechod"
. "$(dirname "$0")/wine_session.sh"
start_wine_session

for case in "--help 0" "--version 0" "--bogus 2"; do
  read -r argument expected <<<"$case"
  wine "$program" "$argument" &
  pid=$!
  box=$(find_window 30 "$caption" "$pid") || fail "$argument: no message box"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  [ "$WIDTH" -lt 903 ] || fail "$argument: a window of ${WIDTH} x ${HEIGHT} opened, not a message box"
  xdotool windowfocus --sync "$box" key Return
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "$argument: exit code $status, expected $expected"
  echo "$argument: a message box of ${WIDTH} x ${HEIGHT}, exit code $status"
done
