#!/usr/bin/env bash
# Builds the static Qt for WebAssembly that the browser program links with,
# once, into a cache folder outside the repository, and prints the installed
# Qt's path. It runs inside the Debian 13 root (scripts/debian13/in-root.sh),
# whose emscripten compiles it and whose own Qt of the same version gives the
# host tools (moc, rcc, uic, lrelease).
#
# The Qt is Debian 13's own qtbase source, of exactly the root's Qt version,
# fetched with `apt-get source` through a private apt configuration
# (scripts/cache.sh), with
# Debian's patches applied (its security fixes need some of the others) but
# one: enable_skip_plugins.patch turns off the automatic linking of a static
# Qt's plugins, which leaves the browser without its platform plugin ("Could
# not find the Qt platform plugin wasm"), and with the program's own patches
# in qt-patches/ (each says why at its top). Only Core, Gui, Widgets, the
# WebAssembly platform plugin and the bundled FreeType are built, without
# threads.
#
# The cache folder's name holds the Qt source version, the emscripten version
# and a hash of the configure options and the patches, so any change to them builds anew and
# an unchanged setup reuses the Qt at once; `build-qt.sh --key` prints that
# name. The cache is bound at its own path inside the root, so the installed
# Qt's recorded paths hold on both sides. Where the cache has no such folder,
# a packed one of the same name beside the repository (../shared/toolchains/,
# see scripts/cache.sh) is unpacked, if that folder can be seen (outside the
# root, scripts/build-web.sh unpacks it first). A lock keeps two first runs
# from building into the same folder at once.
#
# Environment: PN_CACHE_DIR (default ~/.cache/pn-prechod), PN_JOBS (default 2).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"

jobs=${PN_JOBS:-2}
export EMSDK=/usr/share/emscripten

# Compiled for size, which the page's download and the single page's mail
# attachment are. Everything the program does not use is left out: no threads, network, SQL,
# D-Bus, printing, XML or concurrency modules, no test library, no image
# formats but PNG. OpenGL stays: Qt 6.8's WebAssembly platform plugin does
# not build without it.
configure_options=(
  -release -optimize-size -static -platform wasm-emscripten
  -nomake examples -nomake tests
  -no-feature-thread -no-feature-network -no-feature-sql -no-dbus
  -no-feature-printsupport -no-feature-xml -no-feature-concurrent -no-feature-testlib
  -no-feature-jpeg -no-feature-gif -no-feature-ico
  -qt-freetype -qt-harfbuzz -qt-libpng -qt-zlib -qt-pcre -no-icu
)

qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
# The program's own patches to Qt (qt-patches/, applied in order of name).
patches=("$here"/qt-patches/*.patch)
options_hash=$({ printf '%s\n' "${configure_options[@]}"; cat "${patches[@]}"; } | sha256sum | cut -c1-12)
key="qt-wasm-$qt_source_version-emscripten$emscripten_version-$options_hash"
key=${key//[+~:]/_}
cache=$cache_root/$key
prefix=$cache/qt
if [ "${1:-}" = "--key" ]; then
  echo "$key"
  exit 0
fi

log() { echo "build-qt: $*" >&2; }

if cache_take "$key"; then
  echo "$prefix"
  exit 0
fi
log "building static Qt for WebAssembly into $cache (long: about 15-40 minutes)"

# 1. Fetch the source with Debian's patches applied (scripts/cache.sh).
fetch_debian_source qt6-base "$qt_source_version" "$cache" patched || { log "no Qt source to build"; exit 1; }
source_dir=$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -d "$source_dir" ] || { log "no unpacked source in $cache"; exit 1; }

# 2. The static plugins linked again, as upstream Qt does; then the
#    program's own patches: the WebAssembly window puts only the rectangles
#    that changed into its canvas, not its whole image on every frame.
(cd "$source_dir" && patch -R -p1 --quiet < debian/patches/enable_skip_plugins.patch >&2)
for patch in "${patches[@]}"; do
  (cd "$source_dir" && patch -p1 --quiet < "$patch" >&2) || { log "$(basename "$patch") does not apply"; exit 1; }
done

# 3. Configure with the root's host Qt tools, build and install.
build=$cache/build
mkdir -p "$build"
(cd "$build" && "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr \
  "${configure_options[@]}" -- -G Ninja \
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo) > "$cache/configure.log" 2>&1 \
  || { log "configure failed, see $cache/configure.log"; tail -n 40 "$cache/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$build" --parallel "$jobs" > "$cache/build.log" 2>&1 \
  || { log "build failed, see $cache/build.log"; tail -n 40 "$cache/build.log" >&2; exit 1; }
cmake --install "$build" > "$cache/install.log" 2>&1 \
  || { log "install failed, see $cache/install.log"; tail -n 40 "$cache/install.log" >&2; exit 1; }

# 4. Keep only the installed Qt and the logs.
rm -rf "$build" "$source_dir" "$cache/apt" "$cache"/qt6-base_*
cache_complete
log "done"
echo "$prefix"
