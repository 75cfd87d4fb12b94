# The cache of the toolchain scripts, which source this file:
#
#   . scripts/cache.sh
#
# sets cache_root, the folder outside the repository where finished
# toolchains are kept (PN_CACHE_DIR, by default ~/.cache/pn-prechod), and
# gives restore_shared. A finished folder has a file named complete.

cache_root=${PN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pn-prechod}

# restore_shared KEY: where the cache has no folder KEY yet and a packed copy
# of it lies beside the repository, in ../shared/toolchains/KEY.tar.xz (as CI
# has it), unpacks that copy into the cache. The caller then finds the folder
# as if it had made it, or builds it as usual.
restore_shared() {
  local key=$1 repository packed unpacking
  repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  packed=$(dirname "$repository")/shared/toolchains/$key.tar.xz
  if [ -e "$cache_root/$key" ] || [ ! -f "$packed" ]; then
    return 0
  fi
  echo "restoring $key from $packed" >&2
  mkdir -p "$cache_root"
  # Unpacked beside the cache's folders and moved in whole, so that a broken
  # unpacking leaves no half folder under the key.
  unpacking=$(mktemp -d "$cache_root/.restoring.XXXXXX")
  if tar -xJf "$packed" -C "$unpacking" && [ -d "$unpacking/$key" ]; then
    mv "$unpacking/$key" "$cache_root/$key"
  else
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
