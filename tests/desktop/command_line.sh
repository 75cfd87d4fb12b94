#!/usr/bin/env bash
# Runs the program with arguments and environments that need no window, and
# checks its exit code and what it prints on each stream.
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Wayland looks for its socket in the runtime folder.
export XDG_RUNTIME_DIR=$work

# An X display number that no server uses.
free_display=7
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# expect STATUS DESCRIPTION -- COMMAND...: runs COMMAND and checks its exit
# code; leaves its output in $out and $err.
expect() {
  local status=$1 description=$2
  shift 3
  local actual=0
  "$@" >"$work/out" 2>"$work/err" || actual=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  [ "$actual" -eq "$status" ] || fail "$description: exit code $actual, expected $status; stderr: $err"
}
lines() { [ -z "$1" ] && echo 0 || wc -l <<<"$1"; }

expect 0 "--help" -- "$program" --help
[[ $out == "Usage: pn-prechod"* ]] || fail "--help prints: $out"
[ -z "$err" ] || fail "--help writes to stderr: $err"

expect 0 "-h in a Czech locale" -- env LANG=cs_CZ.UTF-8 "$program" -h
[[ $out == "Použití: pn-prechod"* ]] || fail "-h in Czech prints: $out"

expect 0 "--version" -- "$program" --version
[ "$out" = "pn-prechod $version" ] || fail "--version prints: $out"
expect 0 "-v" -- "$program" -v
[ "$out" = "pn-prechod $version" ] || fail "-v prints: $out"

expect 2 "an unknown option" -- "$program" --fullscreen
[ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] || fail "an unknown option prints: $out / $err"
[[ $err == *"'--fullscreen'"*"pn-prechod --help"* ]] || fail "the refusal says: $err"

expect 2 "a file name in a Czech locale" -- env LC_ALL=cs_CZ.UTF-8 "$program" lesson.txt
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"„lesson.txt“"*"pn-prechod --help"* ]] || fail "the refusal says: $err"

# No window can be opened: at most two lines of the program's own, exit code 1.
check_no_window() {
  local description=$1 shows=$2
  [ -z "$out" ] || fail "$description: prints on stdout: $out"
  local count
  count=$(lines "$err")
  [ "$count" -ge 1 ] && [ "$count" -le 2 ] || fail "$description: $count lines on stderr: $err"
  [[ $err == "pn-prechod: "*"$shows"* ]] || fail "$description: says '$err'"
}
expect 1 "no display" -- "$program"
check_no_window "no display" "DISPLAY"
expect 1 "an unreachable X display" -- env DISPLAY=":$free_display" "$program"
check_no_window "an unreachable X display" "DISPLAY=:$free_display"
expect 1 "an unreachable Wayland display" -- env WAYLAND_DISPLAY=no-such-wayland "$program"
check_no_window "an unreachable Wayland display" "WAYLAND_DISPLAY=no-such-wayland"
# Qt's own options are accepted, and Qt reads -display.
expect 1 "Qt's options" -- \
  "$program" -display ":$free_display" -reverse -style Fusion -qwindowgeometry 100x100+0+0 -qwindowtitle --help
check_no_window "Qt's options" "-display :$free_display"
echo "help, version, refusals and the missing display are answered as they should be"
