#!/usr/bin/env bash
# Builds the static Qt that the Windows program links with, once, into a
# cache folder outside the repository, and prints that folder's path.
#
# The Qt is Debian's own qtbase source, of the version of the installed
# qt6-base-dev that the Linux build uses, fetched with `apt-get source`
# through a private apt configuration (scripts/cache.sh), with
# Debian's security patches applied, cross-built with MinGW-w64 (posix
# threads) for 64-bit Windows. Only Core, Gui, Widgets, Test, the Windows
# platform plugin and the bundled FreeType are built.
#
# The cache folder's name holds the Qt source version, the compiler version
# and a hash of the configure options, so any change to them builds anew and
# an unchanged setup reuses the Qt at once. Qt records the toolchain file's
# absolute path and its installed tree cannot be moved, so both stay at fixed
# paths inside that folder. Where the cache has no such folder, a packed one
# of the same name beside the repository (../shared/toolchains/, see
# scripts/cache.sh) is unpacked if it was built at the same path; `build-qt.sh
# --key` prints that name. A lock keeps two first runs from building into the
# same folder at once.
#
# Environment: PN_CACHE_DIR (default ~/.cache/pn-prechod), PN_JOBS (default 2).
set -euo pipefail
. "$(dirname "$0")/../cache.sh"

qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
jobs=${PN_JOBS:-2}
cross=x86_64-w64-mingw32

# Everything the program does not use is left out: no network, SQL, OpenGL,
# D-Bus, printing, XML or concurrency modules, no image formats but PNG.
# Debian's source lacks the Wintab headers, so tablet events go too; plain
# -no-direct2d would break the DirectWrite font database of the Windows
# plugin, so only Direct2D 1.1 is switched off.
configure_options=(
  -release -static -static-runtime
  -platform linux-g++ -xplatform win32-g++
  -nomake examples -nomake tests
  -no-feature-network -no-feature-sql -no-opengl -no-dbus
  -no-feature-printsupport -no-feature-xml -no-feature-concurrent
  -no-feature-tabletevent -no-feature-direct2d1_1
  -no-feature-jpeg -no-feature-gif -no-feature-ico
  -qt-freetype -qt-harfbuzz -qt-libpng -qt-zlib -qt-pcre -no-icu
)

compiler_version=$(dpkg-query -W -f='${Version}' "g++-mingw-w64-x86-64-posix")
options_hash=$(printf '%s\n' "${configure_options[@]}" | sha256sum | cut -c1-12)
key="qt-windows-$qt_source_version-mingw$compiler_version-$options_hash"
key=${key//[+~:]/_}
cache=$cache_root/$key
prefix=$cache/qt
if [ "${1:-}" = "--key" ]; then
  echo "$key"
  exit 0
fi

log() { echo "build-qt: $*" >&2; }

# A Qt built at another path (a packed copy) cannot serve here.
built_here() { grep -qF "\"$cache/toolchain-mingw64.cmake\"" "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"; }
if cache_take "$key" built_here; then
  echo "$prefix"
  exit 0
fi
log "building static Qt for Windows into $cache (long: about 15-60 minutes)"

# 1. Fetch the source.
fetch_debian_source qt6-base "$qt_source_version" "$cache" || { log "no Qt source to build"; exit 1; }
source_dir=$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -d "$source_dir" ] || { log "no unpacked source in $cache"; exit 1; }

# 2. Debian's security fixes only: the patches named after a CVE. The
#    packaging patches (paths, build flags of Debian's own packages) are left.
#    A series without one is patched with none.
security_patches=$(grep -iE '^[^#]*cve-' "$source_dir/debian/patches/series" || true)
[ -n "$security_patches" ] || log "no security patch in Debian's series"
while read -r patch _; do
  [ -n "$patch" ] || continue
  log "patch $patch"
  patch -d "$source_dir" -p1 --forward --quiet < "$source_dir/debian/patches/$patch" >&2 \
    || { log "patch $patch failed"; exit 1; }
done <<< "$security_patches"

# 3. The toolchain file, at a fixed path beside the installed Qt.
cat > "$cache/toolchain-mingw64.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cross-gcc-posix)
set(CMAKE_CXX_COMPILER $cross-g++-posix)
set(CMAKE_RC_COMPILER $cross-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$cross)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOF

# 4. Configure with Debian's host Qt tools (moc, rcc, uic of the same
#    version), build and install.
build=$cache/build
mkdir -p "$build"
(cd "$build" && "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr \
  "${configure_options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$cache/toolchain-mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) > "$cache/configure.log" 2>&1 \
  || { log "configure failed, see $cache/configure.log"; tail -n 40 "$cache/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$build" --parallel "$jobs" > "$cache/build.log" 2>&1 \
  || { log "build failed, see $cache/build.log"; tail -n 40 "$cache/build.log" >&2; exit 1; }
cmake --install "$build" > "$cache/install.log" 2>&1 \
  || { log "install failed, see $cache/install.log"; tail -n 40 "$cache/install.log" >&2; exit 1; }

# 5. Keep only the installed Qt, the toolchain file and the logs.
rm -rf "$build" "$source_dir" "$cache/apt" "$cache"/qt6-base_*
cache_complete
log "done"
echo "$prefix"
