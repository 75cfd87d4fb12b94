#!/usr/bin/env bash
# Runs a command inside a Debian root made by scripts/debian13/build-root.sh:
#
#   bash scripts/debian13/in-root.sh ROOT COMMAND [ARGUMENT ...]
#
# and exits with the command's status. It needs no root: bubblewrap (bwrap)
# runs the command in namespaces of its own, as root of a user namespace in
# which the user who runs this script is root, and so the root's files (which
# belong to that user) are root's, in a clean environment (HOME=/root,
# C.UTF-8), with:
#   /           the root, read-only: a run changes nothing in it,
#   /proc       of a process namespace of its own,
#   /dev        a minimal one of its own (null, zero, random, tty, pts, shm),
#   /tmp, /root fresh, empty tmpfs: TMPDIR=/tmp, XDG_RUNTIME_DIR=/tmp/runtime,
#   /etc/resolv.conf  the machine's name servers,
#   the repository and the toolchain cache at their own paths, writable.
# The machine never sees these mounts; what the command writes into the
# repository and the cache belongs to the user who runs this script.
#
# This script becomes bwrap, which ends, and with it every process of the
# command, on SIGTERM, SIGINT or SIGHUP to it or to the command's parent
# process, and also when the process that started this script dies, however
# it dies.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: in-root.sh ROOT COMMAND [ARGUMENT ...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"
repository=$(cd "$here/../.." && pwd)
root=$(cd "$1" && pwd)
shift

# 1. The folders bound into the read-only root need a place there.
mkdir -p "$cache_root" "$root$cache_root" "$root$repository"

# 2. The command, in the repository's folder. SIGINT and SIGQUIT go back to
#    their default: a script's command in the background starts with them
#    ignored.
options=(
  --die-with-parent --unshare-user --uid 0 --gid 0 --unshare-pid --unshare-ipc --unshare-uts
  --ro-bind "$root" / --proc /proc --dev /dev
  --tmpfs /tmp --perms 0700 --dir /tmp/runtime --tmpfs /root
  --ro-bind /etc/resolv.conf /etc/resolv.conf
  --bind "$cache_root" "$cache_root" --bind "$repository" "$repository" --chdir "$repository"
  --clearenv
)
environment=(HOME=/root LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             TMPDIR=/tmp XDG_RUNTIME_DIR=/tmp/runtime TERM="${TERM:-dumb}" PN_CACHE_DIR="$cache_root")
[ -n "${PN_JOBS:-}" ] && environment+=(PN_JOBS="$PN_JOBS")
for variable in "${environment[@]}"; do
  options+=(--setenv "${variable%%=*}" "${variable#*=}")
done
#    The command runs under a shell of the root that waits for it: that
#    shell, unlike the namespace's first process (bwrap's), ends on
#    SIGHUP, SIGINT or SIGTERM from outside, and with it the namespace.
#    Its standard input goes to the command through another descriptor: the
#    shell gives a command in the background /dev/null as its own.
waiting='trap "exit 129" HUP; trap "exit 130" INT; trap "exit 143" TERM; exec 3<&0
env --default-signal=INT,QUIT "$@" <&3 3<&- & wait $!'
exec env --default-signal=INT,QUIT bwrap "${options[@]}" -- /bin/sh -c "$waiting" in-root "$@"
