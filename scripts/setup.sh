#!/usr/bin/env bash
# Installs what the program needs on Debian 12, with apt-get, only what is
# missing, so a second run costs nothing.
#
#   setup.sh               what building, running and packaging it need: the
#                          compiler and CMake, Qt 6 with its Wayland platform
#                          and its translation tools, the font files the
#                          build compiles into the program with the tools
#                          that rename and load them, and the Debian tools
#                          cpack uses for the package
#   setup.sh --tests       that, and what the tests need besides
#   setup.sh --benchmarks  that, the tests' needs, and the benchmarks'
#   setup.sh --windows     that, the tests' needs, and what the Windows build
#                          and its tests under Wine need
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-wayland
  # Qt's translation tools: the build compiles the translations into the program
  qt6-tools-dev qt6-l10n-tools
  fonts-liberation2 fonts-dejavu-core python3-fonttools libfontconfig-dev
  dpkg-dev file
)
tests=(
  libgtest-dev libx11-dev
  # Clang with its sanitizer runtime, for the sanitizer build of the tests
  clang libclang-rt-14-dev
  # The older Liberation faces under the same family names, as many desktops
  # have them: the tests run beside them and show that the window ignores
  # them; xprop and fc-match set and check the desktop's font settings
  fonts-liberation x11-utils fontconfig
  # Xvfb with xdotool for the tests that drive the real program, strace for
  # the test of its start, the tools that check its package and files
  xvfb xdotool strace man-db lintian desktop-file-utils appstream
  # D-Bus and the AT-SPI bus with its Python client, for the test that reads
  # the window as a screen reader does; Qt's private headers, for the tests
  # that switch Qt's accessibility on without a screen reader
  dbus at-spi2-core python3-pyatspi qt6-base-private-dev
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

case "${1:-}" in
  "") ;;
  --tests) packages+=("${tests[@]}") ;;
  --benchmarks) packages+=("${tests[@]}" "${benchmarks[@]}") ;;
  --windows) packages+=("${tests[@]}" "${windows[@]}") ;;
  *) echo "usage: setup.sh [--tests | --benchmarks | --windows]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
