#!/usr/bin/env bash
# Runs a command inside a Debian root made by scripts/debian13/build-root.sh:
#
#   bash scripts/debian13/in-root.sh ROOT COMMAND [ARGUMENT ...]
#
# and exits with the command's status. The command runs as root in the root's
# own system, in a clean environment (HOME=/root, C.UTF-8), with:
#   /proc       of a process namespace of its own,
#   /dev        the machine's, with its /dev/pts and a fresh /dev/shm,
#   /tmp        a fresh, empty tmpfs: TMPDIR=/tmp, XDG_RUNTIME_DIR=/tmp/runtime,
#   the repository and the toolchain cache at their own paths.
# Everything is mounted in a mount namespace of its own (unshare), which the
# machine never sees: the mounts end with the command, whether it succeeds,
# fails or is killed, and so does every process it left behind.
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

# 1. Out of the machine's namespaces: this script again, as the first process
#    of a new process namespace inside a new mount namespace. Killing this
#    script kills that process, and with it every process of the namespace.
if [ "${PN_IN_ROOT_NAMESPACE:-}" != "$root" ]; then
  exec unshare --mount --propagation private --pid --fork --kill-child \
    env PN_IN_ROOT_NAMESPACE="$root" bash "$0" "$root" "$@"
fi

# 2. The mounts, seen only in this namespace.
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mkdir -p "$cache_root" "$root$cache_root" "$root$repository"
mount --bind "$cache_root" "$root$cache_root"
mount --bind "$repository" "$root$repository"
mkdir -m 0700 "$root/tmp/runtime"

# 3. The command, in the repository's folder.
environment=(HOME=/root LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             TMPDIR=/tmp XDG_RUNTIME_DIR=/tmp/runtime TERM="${TERM:-dumb}" PN_CACHE_DIR="$cache_root")
[ -n "${PN_JOBS:-}" ] && environment+=(PN_JOBS="$PN_JOBS")
quoted=$(printf '%q ' "$@")
exec chroot "$root" env -i "${environment[@]}" bash -c "cd $(printf '%q' "$repository") && exec $quoted"
