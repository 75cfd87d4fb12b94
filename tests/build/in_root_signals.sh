#!/usr/bin/env bash
# A command in a root (scripts/debian13/in-root.sh, here with this machine's
# own / as the root) ends, with every process it started, whatever ends its
# script: SIGTERM, SIGINT or SIGHUP to in-root.sh, to the command's parent
# process or to a script that runs it as scripts/test.sh does
# (scripts/debian13/root.sh), and SIGKILL to that script. The command writes two heartbeats into the cache, one from a
# process in the background: after the signal, both stop. Its input and
# exit status pass through.
# Usage: in_root_signals.sh IN_ROOT_SH
set -uo pipefail
in_root=$(realpath "$1")
if ! command -v bwrap >/dev/null || ! bwrap --unshare-user --ro-bind / / true 2>/dev/null; then
  echo "no bubblewrap with user namespaces here: skipped"
  exit 77
fi
work=$(mktemp -d)
running=""
trap '[ -n "$running" ] && kill -KILL $running 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
export PN_CACHE_DIR=$work/cache
mkdir -p "$PN_CACHE_DIR"
beats=$PN_CACHE_DIR

# The command's standard input and exit status pass through.
[ "$(echo given | bash "$in_root" / cat)" = given ] || fail "the command in the root does not read the input"
bash "$in_root" / sh -c 'exit 3'
status=$?
[ "$status" = 3 ] || fail "the command's status 3 comes out as $status"

# The command in the root: a heartbeat in the background, one in front.
heartbeats="beat() { while :; do date +%s%N > $beats/\$1; sleep 0.05; done; }; beat background & beat foreground"
# A script that runs the command in the root as test.sh does.
cat > "$work/caller.sh" <<EOF
. "$(dirname "$in_root")/root.sh"
debian13=/
in_debian13 sh -c '$heartbeats'
EOF

# started_beating: waits up to 10 s for both heartbeats.
started_beating() {
  for _ in $(seq 1 100); do
    [ -s "$beats/background" ] && [ -s "$beats/foreground" ] && return 0
    sleep 0.1
  done
  return 1
}
# command_parent PID: the parent of the command that in-root.sh PID runs.
command_parent() {
  local pid=$1
  while pid=$(ps -o pid= --ppid "$pid" | head -n 1 | tr -d ' ') && [ -n "$pid" ]; do
    case "$(ps -o args= -p "$pid")" in
      "sh -c beat()"*) ps -o ppid= -p "$pid" | tr -d ' '; return ;;
    esac
  done
}
# ended WHO PID: waits up to 5 s for PID to end.
ended() {
  for _ in $(seq 1 50); do
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "$1 still runs"
  return 1
}

# who signal
while read -r who signal; do
  rm -f "$beats/background" "$beats/foreground"
  case "$who" in
    caller) env --default-signal=INT bash "$work/caller.sh" & ;;
    *) bash "$in_root" / sh -c "$heartbeats" & ;;
  esac
  running=$!
  started_beating || { fail "$who: the command in the root did not start"; kill -KILL "$running"; continue; }
  target=$running
  [ "$who" = parent ] && target=$(command_parent "$running")
  kill "-$signal" "$target"
  ended "$who after SIG$signal" "$running" || { kill -KILL "$running"; continue; }
  wait "$running" 2>/dev/null
  running=""
  before=$(cat "$beats/background" "$beats/foreground")
  sleep 0.5
  [ "$(cat "$beats/background" "$beats/foreground")" = "$before" ] \
    || fail "SIG$signal to the $who: the command in the root goes on"
done <<'END'
in-root.sh TERM
in-root.sh INT
in-root.sh HUP
parent TERM
parent INT
parent HUP
caller TERM
caller INT
caller HUP
caller KILL
END
exit "$failed"
