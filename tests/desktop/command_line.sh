#!/usr/bin/env bash
# Runs the program with arguments and environments that open no window, and
# checks its exit code and what it prints on each stream; then, in a fresh X
# server, that Qt takes every option it documents and the program refuses
# the rest.
# Usage: command_line.sh PROGRAM VERSION CLOSE_WINDOW
set -euo pipefail
program=$1
version=$2
close_window=$3

. "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Wayland looks for its socket in the runtime folder.
export XDG_RUNTIME_DIR=$work

# An X display number that no server uses: no socket or lock in /tmp, and no
# abstract socket, which Xlib reaches where /tmp is a folder of its own (the
# Debian 13 root's).
display_in_use() {
  [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
free_display=7
while display_in_use "$free_display"; do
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

# The language, from the user's languages as Qt reads them (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG) and from --language: the first that is Czech or Slovak
# gives Czech, the first that is English English; a list with neither gives
# English, but the C and POSIX locales give Czech.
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
en LANG=de_DE.UTF-8 --
en LANG=pl_PL.UTF-8 --
cs LANG=sk_SK.UTF-8 --
cs LANG=de_DE.UTF-8 LANGUAGE=fr:cs --
cs LANG=C LANGUAGE=fr:sk --
en LANG=fr_FR.UTF-8 LANGUAGE=fr:de --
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

expect 2 "an unknown language" -- env QT_QPA_PLATFORM=offscreen LANG=en_GB.UTF-8 "$program" --language de
[ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && [[ $err == *"'de'"* ]] || fail "an unknown language prints: $out / $err"
expect 2 "an unknown language in the C locale" -- env QT_QPA_PLATFORM=offscreen "$program" --language=english
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"„english“"* ]] || fail "the refusal says: $err"

expect 0 "--version" -- "$program" --version
[ "$out" = "pn-prechod $version" ] || fail "--version prints: $out"
expect 0 "-v" -- "$program" -v
[ "$out" = "pn-prechod $version" ] || fail "-v prints: $out"

expect 0 "--help among Qt's options and unknown ones" -- env LANG=en_GB.UTF-8 "$program" -display :1 --help --fullscreen
[[ $out == "Usage: pn-prechod"* ]] || fail "--help among other arguments prints: $out"

# What Qt leaves is refused once Qt has started, here on its offscreen platform.
expect 2 "an unknown option" -- env QT_QPA_PLATFORM=offscreen LANG=en_GB.UTF-8 "$program" --fullscreen
[ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] || fail "an unknown option prints: $out / $err"
[[ $err == *"'--fullscreen'"*"pn-prechod --help"* ]] || fail "the refusal says: $err"

# Qt takes its options with their values; what it cannot take is the
# program's to refuse: an option of Qt's without its value, or with a value
# attached where Qt reads none.
expect 2 "Qt's option without its value" -- env QT_QPA_PLATFORM=offscreen LANG=en_GB.UTF-8 "$program" -reverse -display
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"'-display'"* ]] || fail "the refusal says: $err"
expect 2 "a value attached where Qt reads none" -- env QT_QPA_PLATFORM=offscreen LANG=en_GB.UTF-8 "$program" -platform=offscreen
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"'-platform=offscreen'"* ]] || fail "the refusal says: $err"
# Help is a switch, as in GNU's programs: a value on it is refused, before Qt
# starts, so on no display too.
expect 2 "a value on --help" -- env -u DISPLAY -u WAYLAND_DISPLAY LANG=en_GB.UTF-8 "$program" --help=yes
[ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && [[ $err == *"'--help'"* ]] || fail "--help=yes says: $out$err"

expect 2 "a file name in a Czech locale" -- env QT_QPA_PLATFORM=offscreen LC_ALL=cs_CZ.UTF-8 "$program" lesson.txt
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"„lesson.txt“"*"pn-prechod --help"* ]] || fail "the refusal says: $err"

# In the C and POSIX locales, and in one the machine lacks, Qt starts in the
# UTF-8 form of C without a word of its own: the refusal is the only line,
# in the locale's language.
while read -r language settings; do
  # shellcheck disable=SC2086 # the settings are words
  expect 2 "an unknown option with $settings" -- env QT_QPA_PLATFORM=offscreen $settings "$program" --fullscreen
  case $language in
    en) quoted="'--fullscreen'" ;;
    cs) quoted="„--fullscreen“" ;;
  esac
  [ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && [[ $err == *"$quoted"* ]] ||
    fail "an unknown option with $settings prints: $out / $err"
done <<'ROWS'
cs LC_ALL=C
cs LANG=POSIX
cs LANG=C LC_CTYPE=POSIX
en LANG=C LC_MESSAGES=en_GB.UTF-8
en LANG=en_ZZ.UTF-8
ROWS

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
  "$program" -display ":$free_display" -reverse -style Fusion -qwindowgeometry 100x100+0+0 -qwindowtitle T
check_no_window "Qt's options" "-display :$free_display"

# Any other failed start prints Qt's own cause in a few lines, not the
# program's words for a missing display.
check_qt_cause() {
  local description=$1 cause=$2
  [ -z "$out" ] || fail "$description: prints on stdout: $out"
  local count
  count=$(lines "$err")
  [ "$count" -ge 1 ] && [ "$count" -le 4 ] || fail "$description: $count lines on stderr: $err"
  [[ $err == *"$cause"* ]] || fail "$description: does not name '$cause': $err"
  [[ $err != *"graphical display"* && $err != *"grafick"* ]] || fail "$description: blames the display: $err"
}
expect 1 "an unknown platform" -- "$program" -platform nosuch
check_qt_cause "an unknown platform" 'platform plugin "nosuch"'
expect 1 "an unknown platform in the environment" -- env QT_QPA_PLATFORM=nosuch "$program"
check_qt_cause "an unknown platform in the environment" 'platform plugin "nosuch"'

# With a running X server: a mistyped platform is still Qt's cause; every
# option Qt 6.4 documents for its X platform opens the window; an unknown one
# is refused.
start_xvfb

expect 1 "a mistyped platform with a running display" -- "$program" -platform xcbb
check_qt_cause "a mistyped platform with a running display" 'platform plugin "xcbb"'

expect 2 "an unknown option with a running display" -- env LANG=en_GB.UTF-8 "$program" -nosuchoption
[ "$(lines "$err")" -eq 1 ] && [[ $err == *"'-nosuchoption'"* ]] || fail "the refusal says: $err"

# opens_window DESCRIPTION ARGUMENTS...: the program opens its window with
# these arguments and ends with exit code 0 when it is closed.
opens_window() {
  local description=$1
  shift
  "$program" "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
  local window status=0
  window=$(find_window 20 "" "$program_pid") || status=$?
  [ "$status" = 2 ] && fail "$description: the program ended: $(cat "$work/err")"
  [ "$status" = 0 ] || fail "$description: no window showed"
  "$close_window" "$window"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "$description: exit code $status: $(cat "$work/err")"
}
opens_window "Qt's X options" -display "$DISPLAY" -title "Qt title" -icon "$work/no-icon.png" -name pn-test \
  -nograb -dograb -visual default -testability -reverse -geometry 903x615+57+20 -qwindowtitle T -session s \
  -style Fusion
opens_window "Qt's options of every platform, values attached where Qt reads them" \
  -platformpluginpath "$work" -platformtheme none -plugin none -qmljsdebugger=port:1 -qwindowgeometry 10x10 \
  -qwindowicon "$work/no-icon.png" -qwindowtitle T -style Fusion -style=Fusion -stylesheet "$work/none.qss" \
  -stylesheet="$work/none.qss" -widgetcount
opens_window "Qt's options with two dashes" --reverse --style Fusion
echo "help, version, languages, refusals, Qt's options and the causes of a failed start are answered as they should be"
