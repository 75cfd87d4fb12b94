# shellcheck shell=bash
# The cache of the toolchain scripts, which source this file:
#
#   . scripts/cache.sh
#
# sets cache_root, the folder outside the repository where finished
# toolchains are kept (PN_CACHE_DIR, by default ~/.cache/pn-prechod), and
# gives the steps that every folder of it goes through:
#
#   if cache_take KEY [CHECK ...]; then   # the key's lock, then the folder:
#     echo "$cache"; exit 0               #   complete, ready for use
#   fi                                    #   or else empty, to be made
#   ... make the folder's content in $cache ...
#   cache_complete                        # marks it complete
#
# A folder without the file complete is a half-made one (of a run that was
# killed or failed); it is never used, only removed and made anew.

cache_root=${PN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pn-prechod}
# The mount table that remove_cache_folder reads.
mountinfo=/proc/self/mountinfo

# cache_lock KEY: waits until no other run holds KEY's lock, then holds it
# until this shell ends, so that two runs never make or restore one folder at
# once. The processes the shell starts inherit it.
cache_lock() {
  local lock
  mkdir -p "$cache_root"
  exec {lock}> "$cache_root/$1.lock"
  flock "$lock"
}

# cache_take KEY [CHECK ...]: takes KEY's lock, restores the folder from a
# packed copy (restore_shared) and sets cache to the folder's path. Returns 0
# where the folder is complete and CHECK, a command, where given, succeeds;
# otherwise removes what the folder holds and returns 1 with it empty (or
# ends the script where it cannot).
cache_take() {
  local key=$1
  shift
  cache=$cache_root/$key
  cache_lock "$key"
  restore_shared "$key"
  if [ -f "$cache/complete" ]; then
    [ $# -eq 0 ] && return 0
    "$@" && return 0
    echo "$cache does not serve here ($*); making it anew" >&2
  fi
  remove_cache_folder "$cache" || exit 1
  mkdir -p "$cache"
  return 1
}

# cache_complete: marks the folder of the last cache_take complete.
cache_complete() {
  touch "$cache/complete"
}

# remove_cache_folder FOLDER: removes FOLDER, but never while the mount table
# lists a mount under it (a file system mounted there by a killed run): rm
# would walk into it and empty whatever is mounted. Then it names the mount
# and fails.
remove_cache_folder() {
  local folder mount_point
  folder=$(realpath -m "$1")
  [ -e "$folder" ] || return 0
  while read -r _ _ _ _ mount_point _; do
    # The table writes a space, a tab, a line break and a backslash in octal.
    mount_point=${mount_point//\\040/ }
    mount_point=${mount_point//\\011/$'\t'}
    mount_point=${mount_point//\\012/$'\n'}
    mount_point=${mount_point//\\134/\\}
    case "$mount_point/" in
      "$folder"/*)
        echo "$mount_point is mounted inside $folder; unmount it, then run again" >&2
        return 1 ;;
    esac
  done < "$mountinfo"
  rm -rf "$folder"
}

# restore_shared KEY: where the cache's folder KEY is not complete and a
# packed copy of it lies beside the repository, in
# ../shared/toolchains/KEY.tar.xz (as CI has it), unpacks that copy into the
# cache. The caller then finds the folder as if it had made it, or builds it
# as usual. Call it with KEY's lock held (cache_lock).
restore_shared() {
  local key=$1 repository packed unpacking
  repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  packed=$(dirname "$repository")/shared/toolchains/$key.tar.xz
  if [ -f "$cache_root/$key/complete" ] || [ ! -f "$packed" ]; then
    return 0
  fi
  echo "restoring $key from $packed" >&2
  mkdir -p "$cache_root"
  # 1. What a killed unpacking of this key left: no run unpacks it now, as
  #    this one holds its lock.
  rm -rf "$cache_root/.restoring.$key".*
  # 2. Unpacked beside the cache's folders and moved in whole (mv -T never
  #    moves it into an existing folder of the name), so that a broken
  #    unpacking leaves no half folder under the key.
  unpacking=$(mktemp -d "$cache_root/.restoring.$key.XXXXXX")
  if ! { tar -xJf "$packed" -C "$unpacking" && [ -f "$unpacking/$key/complete" ] \
      && remove_cache_folder "$cache_root/$key" && mv -T "$unpacking/$key" "$cache_root/$key"; }; then
    echo "could not unpack $packed; building instead" >&2
  fi
  rm -rf "$unpacking"
}

# use_ccache: has every build that CMake configures after it (through
# CMAKE_CXX_COMPILER_LAUNCHER) compile through ccache, with the objects kept
# in the cache, one folder for each release (its ccache and compilers are its
# own). The repository's own paths are hashed relative to it, so a clone in
# another folder finds the objects of the last one.
use_ccache() {
  command -v ccache >/dev/null || return 0
  local release
  release=$(. /etc/os-release && echo "$ID$VERSION_ID")
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=$cache_root/ccache-$release CCACHE_MAXSIZE=3G \
    CCACHE_BASEDIR
  CCACHE_BASEDIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  # The build folder is no part of the hash (debug information then names
  # the folder of the build that was cached).
  export CCACHE_NOHASHDIR=true
}

# fetch_debian_source PACKAGE VERSION FOLDER [patched]: fetches and unpacks the source
# of PACKAGE at exactly VERSION from this release's suites (its main suite,
# updates and security) into FOLDER with `apt-get source` through a private
# apt configuration in FOLDER/apt, so that the system's source lists and apt
# state stay untouched; the source unpacks with Debian's patches not applied,
# or applied where the fourth argument is "patched".
# Where Debian no longer serves that version (a point release replaced it),
# says so in one line and fails.
fetch_debian_source() {
  local package=$1 version=$2 folder=$3 codename apt_dir patches=--skip-patches
  [ "${4:-}" = patched ] && patches=""
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt_dir=$folder/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
  local keyring="signed-by=/usr/share/keyrings/debian-archive-keyring.gpg"
  cat > "$apt_dir/sources.list" <<SOURCES
deb-src [$keyring] http://deb.debian.org/debian $codename main
deb-src [$keyring] http://deb.debian.org/debian $codename-updates main
deb-src [$keyring] http://deb.debian.org/debian-security $codename-security main
SOURCES
  local apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir"
    -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "Debug::NoLocking=1"
    # As root, apt downloads as its user _apt, which the Debian 13 root's
    # namespace (scripts/debian13/in-root.sh, one user only) does not have.
    -o "APT::Sandbox::User=root"
  )
  apt-get "${apt_options[@]}" -q update >&2 || return 1
  if ! apt-cache "${apt_options[@]}" showsrc --only-source "$package" 2>/dev/null \
      | grep -qxF "Version: $version"; then
    echo "Debian no longer serves the source of $package $version (the installed version); update the system's packages and build again" >&2
    return 1
  fi
  (cd "$folder" && apt-get "${apt_options[@]}" -q source --download-only --only-source "$package=$version" >&2 \
    && dpkg-source $patches -x "${package}_"*.dsc >&2)
}
