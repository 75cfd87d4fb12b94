#!/usr/bin/env bash
# Makes the Debian 13 ("trixie") root that the tests also run in, once, into a
# cache folder outside the repository, and prints the root's path, and only
# that, on standard output (everything else goes to standard error). Commands
# run inside it with scripts/debian13/in-root.sh.
#
# The root is a minimal Debian 13 that mmdebstrap makes from Debian's package
# registry without root, in a user namespace of its own (--mode=unshare: a
# normal user needs subordinate uid and gid ranges in /etc/subuid and
# /etc/subgid), with the package groups below installed by the repository's
# own setup.sh through mmdebstrap's hook, so that setup.sh is tried on
# Debian 13 too. mmdebstrap hands the root over as a tar file, which is
# unpacked as the user who runs this script: every file of the root belongs
# to that user, who can also remove it.
#
# The cache folder's name holds a hash of this script, in-root.sh and
# setup.sh, which name the release, the registry and every package, so a
# change to any of them makes a new root and an unchanged setup reuses the
# root at once. Where the cache has no such folder, a packed one of the same
# name beside the repository (../shared/toolchains/, see scripts/cache.sh) is
# unpacked. A lock keeps two first runs from making the same root at once.
#
# Environment: PN_CACHE_DIR (default ~/.cache/pn-prechod).
set -euo pipefail
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"
. "$here/root.sh"
repository=$(cd "$here/../.." && pwd)

release=trixie
registry=http://deb.debian.org/debian
# What setup.sh installs in the root: the tests' packages and the web build's
# (emscripten and Qt's host tools).
groups=(--tests --web)

key="debian13-root-$(cat "$0" "$here/in-root.sh" "$repository/scripts/setup.sh" | sha256sum | cut -c1-12)"
if cache_take "$key"; then
  echo "$cache/root" >&3
  exit 0
fi
root=$cache/root

log() { echo "build-root: $*" >&2; }
log "making the Debian 13 root in $cache (a few minutes)"
bash "$repository/scripts/setup.sh" --debian13

# 1. The root, as a tar file: the base system, then the packages through
#    setup.sh with the machine's name servers, dpkg without its syncs to the
#    disk (a root that breaks half-made is made anew). mmdebstrap drops apt's
#    lists and downloaded archives at its end, and leaves out the device
#    files, which a normal user cannot make (in-root.sh gives /dev). Its
#    hooks name setup.sh in the folder it starts in.
hooks=(
  --customize-hook='upload setup.sh /tmp/setup.sh'
  --customize-hook="chroot \"\$1\" bash /tmp/setup.sh ${groups[*]}"
  --customize-hook='rm "$1/tmp/setup.sh"'
)
cd "$repository/scripts"
ending_with_script mmdebstrap --mode=unshare --variant=minbase --dpkgopt=force-unsafe-io --skip=output/dev \
  "${hooks[@]}" "$release" "$cache/root.tar" "$registry" > "$cache/mmdebstrap.log" 2>&1 \
  || { log "mmdebstrap failed, see $cache/mmdebstrap.log"; tail -n 20 "$cache/mmdebstrap.log" >&2; exit 1; }

# 2. Unpacked, as this user's, with the places where in-root.sh mounts /dev
#    and the machine's name servers.
mkdir "$root"
tar -xf "$cache/root.tar" -C "$root" --no-same-owner
rm "$cache/root.tar"
mkdir "$root/dev"
rm -f "$root/etc/resolv.conf"
touch "$root/etc/resolv.conf"

cache_complete
log "done"
echo "$root" >&3
