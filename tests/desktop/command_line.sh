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
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LANGUAGE LC_ALL LC_MESSAGES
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

# The C locale speaks the program's own language, Czech.
expect 0 "--help" -- "$program" --help
[[ $out == "Použití: pn-prechod"* ]] || fail "--help prints: $out"
[ -z "$err" ] || fail "--help writes to stderr: $err"

expect 0 "-h in an English locale" -- env LANG=en_GB.UTF-8 "$program" -h
[[ $out == "Usage: pn-prechod"* ]] || fail "-h in English prints: $out"

# The language, from the locale as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG) and from --language: English for English, Czech for everything else.
# Each row: the language, the environment, then the arguments after "--".
while read -r language row; do
  settings=${row%%--*}
  arguments=${row#*--}
  # shellcheck disable=SC2086 # the settings and arguments are words
  expect 0 "--help with $row" -- env $settings "$program" $arguments --help
  case $language in
    en) first="Usage: pn-prechod [OPTION]" ;;
    cs) first="Použití: pn-prechod [VOLBA]" ;;
  esac
  [ "${out%%$'\n'*}" = "$first" ] || fail "$row: --help begins '${out%%$'\n'*}', not '$first'"
done <<'ROWS'
en LANG=en_GB.UTF-8 --
en LANG=en_US --
en LANG=en --
cs LANG=cs_CZ.UTF-8 --
cs LANG=C --
cs LANG=POSIX --
cs LANG= --
cs LANG=de_DE.UTF-8 --
cs LANG=sk_SK.UTF-8 --
en LANG=cs_CZ.UTF-8 LANGUAGE=en_GB:cs --
cs LANG=en_GB.UTF-8 LANGUAGE=cs --
en LANG=de_DE.UTF-8 LANGUAGE=de:en --
en LANG=cs_CZ.UTF-8 LC_ALL=en_US.UTF-8 --
cs LANG=en_US.UTF-8 LC_MESSAGES=cs_CZ.UTF-8 --
cs LANG=en_US.UTF-8 LC_MESSAGES=cs_CZ.UTF-8 LC_ALL=C --
en LANG=cs_CZ.UTF-8 -- --language en
en LANG=C -- --language=en
cs LANG=en_GB.UTF-8 -- --language cs
cs LANG=en_GB.UTF-8 LANGUAGE=en -- --language=cs
ROWS

expect 2 "an unknown language" -- env LANG=en_GB.UTF-8 "$program" --language de
[ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && [[ $err == *"'de'"* ]] || fail "an unknown language prints: $out / $err"
expect 2 "an unknown language in the C locale" -- "$program" --language=english
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"„english“"* ]] || fail "the refusal says: $err"

expect 0 "--version" -- "$program" --version
[ "$out" = "pn-prechod $version" ] || fail "--version prints: $out"
expect 0 "-v" -- "$program" -v
[ "$out" = "pn-prechod $version" ] || fail "-v prints: $out"

expect 2 "an unknown option" -- env LANG=en_GB.UTF-8 "$program" --fullscreen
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
echo "help, version, languages, refusals and the missing display are answered as they should be"
