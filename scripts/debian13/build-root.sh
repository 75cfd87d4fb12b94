#!/usr/bin/env bash
# Makes the Debian 13 ("trixie") root that the tests also run in, once, into a
# cache folder outside the repository, and prints the root's path. Commands
# run inside it with scripts/debian13/in-root.sh.
#
# The root is a minimal Debian 13 that debootstrap makes from Debian's package
# registry, with the package groups below installed by the repository's own
# setup.sh, so that setup.sh is tried on Debian 13 too.
#
# The cache folder's name holds a hash of this script, in-root.sh and
# setup.sh, which name the release, the registry and every package, so a
# change to any of them makes a new root and an unchanged setup reuses the
# root at once. Where the cache has no such folder, a packed one of the same
# name beside the repository (../shared/toolchains/, see scripts/cache.sh) is
# unpacked.
#
# Environment: PN_CACHE_DIR (default ~/.cache/pn-prechod).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"
repository=$(cd "$here/../.." && pwd)

release=trixie
registry=http://deb.debian.org/debian
# What setup.sh installs in the root: the tests' packages and the web build's
# (emscripten and Qt's host tools).
groups=(--tests --web)

key="debian13-root-$(cat "$0" "$here/in-root.sh" "$repository/scripts/setup.sh" | sha256sum | cut -c1-12)"
cache=$cache_root/$key
root=$cache/root

restore_shared "$key"
if [ -f "$cache/complete" ]; then
  echo "$root"
  exit 0
fi

log() { echo "build-root: $*" >&2; }
log "making the Debian 13 root in $cache (a few minutes)"
bash "$repository/scripts/setup.sh" --debian13
rm -rf "$cache"
mkdir -p "$cache"

# 1. The root's base system.
debootstrap --variant=minbase "$release" "$root" "$registry" > "$cache/debootstrap.log" 2>&1 \
  || { log "debootstrap failed, see $cache/debootstrap.log"; tail -n 20 "$cache/debootstrap.log" >&2; exit 1; }

# 2. The packages, through setup.sh, with the machine's name servers; dpkg
#    skips its syncs to the disk (a root that breaks half-made is made anew);
#    then apt's downloaded archives are dropped.
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo force-unsafe-io > "$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
bash "$here/in-root.sh" "$root" bash scripts/setup.sh "${groups[@]}" > "$cache/setup.log" 2>&1 \
  || { log "setup.sh failed in the root, see $cache/setup.log"; tail -n 20 "$cache/setup.log" >&2; exit 1; }
bash "$here/in-root.sh" "$root" apt-get clean

touch "$cache/complete"
log "done"
echo "$root"
