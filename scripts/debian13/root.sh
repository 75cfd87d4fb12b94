# shellcheck shell=bash
# The Debian 13 root for the scripts that build or test in it, which source
# this file:
#
#   . scripts/debian13/root.sh
#   debian13_root                  # sets debian13 to the root's path,
#                                  # making the root where the cache has none
#   in_debian13 COMMAND [ARG ...]  # runs COMMAND in the root (in-root.sh)
#
# Both run their script through ending_with_script, so that the script that
# sourced this file ends them, and every process in the root, at once on
# SIGINT, SIGTERM or SIGHUP; where it dies of a signal it cannot catch,
# bwrap's --die-with-parent ends the command in the root.

debian13_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# ending_with_script COMMAND [ARG ...]: runs COMMAND in the background, with
# this script's standard input, and waits for it: a script waits for a
# command in the foreground to end before it runs its traps. On SIGINT,
# SIGTERM or SIGHUP it ends COMMAND (SIGTERM), waits for it, and then the
# script, with status 128 + the signal's number. Returns COMMAND's status.
ending_with_script() {
  local child signal status=0
  "$@" <&0 &
  child=$!
  for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the child's id and the status, fixed now
    trap "kill -TERM $child 2>/dev/null; wait $child; exit $((128 + $(kill -l "$signal")))" "$signal"
  done
  wait "$child" || status=$?
  trap - HUP INT TERM
  return "$status"
}

# printed_by VARIABLE COMMAND [ARG ...]: sets VARIABLE to what COMMAND
# prints, running it through ending_with_script (a $(COMMAND) would run it in
# a subshell, which a signal to the script does not end).
printed_by() {
  local variable=$1 printed status=0
  shift
  printed=$(mktemp)
  ending_with_script "$@" > "$printed" || status=$?
  printf -v "$variable" '%s' "$(cat "$printed")"
  rm -f "$printed"
  return "$status"
}

debian13_root() {
  printed_by debian13 bash "$debian13_scripts/build-root.sh"
}

in_debian13() {
  ending_with_script bash "$debian13_scripts/in-root.sh" "$debian13" "$@"
}
