#!/usr/bin/env bash
# Installs what the program needs to build, run and be tested on Debian 12:
# the compilers and CMake, Qt 6 with its Wayland platform, GoogleTest, the
# font files the build compiles into the program with the tool that renames
# them, Xvfb with xdotool and xprop for the tests that drive the real
# program, strace for the test of its start, the Debian and desktop tools
# that make and check its package and files, and Google Benchmark with the X
# damage library for the benchmarks. Installs only what is missing, so a
# second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  # Clang with its sanitizer runtime, for the sanitizer build of the tests
  clang libclang-rt-14-dev
  qt6-base-dev qt6-wayland libgtest-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core python3-fonttools libfontconfig-dev fontconfig
  # The older Liberation faces under the same family names, as many desktops
  # have them: the tests run beside them and show that the window ignores them
  fonts-liberation
  xvfb xdotool x11-utils strace
  dpkg-dev file man-db lintian desktop-file-utils appstream
  # D-Bus and the AT-SPI bus with its Python client, for the test that reads
  # the window as a screen reader does; Qt's private headers, for the tests
  # that switch Qt's accessibility on without a screen reader
  dbus at-spi2-core python3-pyatspi qt6-base-private-dev
  # Google Benchmark and the X damage library, for the benchmarks
  libbenchmark-dev libxdamage-dev
)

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
