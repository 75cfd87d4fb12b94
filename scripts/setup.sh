#!/usr/bin/env bash
# Installs what the program needs on Debian 12 or 13, with apt-get, only what
# is missing, so a second run costs nothing.
#
#   setup.sh [GROUP ...]
#
#   (no group)     what building, running and packaging it need: the compiler
#                  and CMake, Qt 6 with its Wayland platform and its
#                  translation tools, the font files the build compiles into
#                  the program with the tools that rename and load them, and
#                  the Debian tools cpack uses for the package
#   --tests        that, and what the tests need besides
#   --benchmarks   that, the tests' needs, and the benchmarks'
#   --windows      that, the tests' needs, and what the Windows build and its
#                  tests under Wine need
#   --debian13     that, and what makes the Debian 13 root that the tests also
#                  run in (scripts/debian13/build-root.sh)
#   --web          that, and what the web build needs in the Debian 13 root
#                  (scripts/build-web.sh)
#   --browser      that, and what the web page's tests need on the machine
#                  that runs them: headless Chromium with its Python clients
#
# A further group is one more list below, one more line in the case, and its
# line above.
set -euo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The release's package lists, fetched once: for the names below, where the
# machine has none yet, and before installing.
lists_fresh=""
update_lists() {
  [ -n "$lists_fresh" ] && return
  $sudo apt-get update -q
  lists_fresh=yes
}
apt-cache show clang >/dev/null 2>&1 || update_lists

# Two packages are named by the release. The sanitizer runtime is the one of
# the release's clang (libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on
# Debian 13). The Liberation 2 faces are in fonts-liberation2 beside the 1.x
# faces of fonts-liberation on Debian 12; from Debian 13 on fonts-liberation
# holds them and fonts-liberation2 only points to it.
clang_version=$(apt-cache depends clang | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p')
clang_runtime=libclang-rt-$clang_version-dev
liberation_version=$(apt-cache policy fonts-liberation | sed -n 's/^ *Candidate: //p')
if dpkg --compare-versions "$liberation_version" ge 1:2; then
  liberation2=fonts-liberation
else
  liberation2=fonts-liberation2
fi

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-wayland
  # Qt's translation tools: the build compiles the translations into the program
  qt6-tools-dev qt6-l10n-tools
  # Qt's own texts in Czech (its dialogs), which the build compiles into the program
  qt6-translations-l10n
  "$liberation2" fonts-dejavu-core python3-fonttools libfontconfig-dev
  dpkg-dev file
)
tests=(
  libgtest-dev libx11-dev
  # Clang with its sanitizer runtime, for the sanitizer build of the tests
  clang "$clang_runtime"
  # The Liberation faces under the same family names, as many desktops have
  # them (on Debian 12 the older 1.x ones): the tests run beside them and show
  # that the window ignores them; xprop and fc-match set and check the
  # desktop's font settings
  fonts-liberation x11-utils fontconfig
  # Xvfb with xdotool for the tests that drive the real program, strace for
  # the test of its start, the tools that check its package and files
  xvfb xdotool strace man-db lintian desktop-file-utils appstream
  # D-Bus and the AT-SPI bus with its Python client, for the test that reads
  # the window as a screen reader does; Qt's private headers, for the tests
  # that switch Qt's accessibility on without a screen reader
  dbus at-spi2-core python3-pyatspi qt6-base-private-dev
  # ccache, which keeps the compiled objects of scripts/test.sh's builds
  # between runs
  ccache
)
benchmarks=(
  # Google Benchmark and the X damage library; valgrind counts instructions
  libbenchmark-dev libxdamage-dev valgrind
)
windows=(
  # The MinGW-w64 cross compiler (posix threads), Debian's host Qt tools (moc,
  # rcc, uic) for the cross-built Qt, the keyring that checks Qt's source as
  # apt-get source fetches it, icoutils for the .ico, NSIS for the installer,
  # Wine to run the program and its tests, and openbox as Wine's window
  # manager in Xvfb
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools debian-archive-keyring
  icoutils nsis wine wine64 openbox
)
web=(
  # Emscripten with its compilers, Qt's host tools of the same version as the
  # Qt for WebAssembly built from the source that apt-get source fetches
  # with the keyring
  emscripten qt6-base-dev-tools debian-archive-keyring dpkg-dev
)
browser=(
  # The three browser engines the web build's page is tested in: headless
  # Chromium, headless Firefox ESR (driven through its own remote agent) and
  # WebKitGTK through its WebDriver, in an Xvfb of its own; a WebSocket
  # client and an image library for the tests
  chromium firefox-esr webkit2gtk-driver xvfb python3-websocket python3-pil
  # Node.js, which runs the web's own audits of the page (Lighthouse and
  # axe-core, from the npm registry: tests/web/audit/)
  nodejs
)
# npm beside Node.js, where no npm is found: a Node.js of another source
# brings its own, which Debian's npm would replace.
command -v npm >/dev/null || browser+=(npm)
debian13=(
  # mmdebstrap makes the root from Debian's packages without root, in a user
  # namespace (uidmap maps a normal user's subordinate ids into it), with the
  # keyring that checks them; bubblewrap runs commands in the root
  mmdebstrap uidmap debian-archive-keyring bubblewrap
)

for group in "$@"; do
  case "$group" in
    --tests) packages+=("${tests[@]}") ;;
    --benchmarks) packages+=("${tests[@]}" "${benchmarks[@]}") ;;
    --windows) packages+=("${tests[@]}" "${windows[@]}") ;;
    --debian13) packages+=("${debian13[@]}") ;;
    --web) packages+=("${web[@]}") ;;
    --browser) packages+=("${browser[@]}") ;;
    *) echo "usage: setup.sh [--tests] [--benchmarks] [--windows] [--debian13] [--web] [--browser]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
update_lists
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
