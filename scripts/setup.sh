#!/usr/bin/env bash
# Installs what the program needs to build, run and be tested on Debian 12:
# the compiler and CMake, Qt 6 with its Wayland platform and its translation
# tools, GoogleTest, the fonts the window names, Xvfb with xdotool for the
# tests that drive the real program, strace for the test of its start, the
# Debian and desktop tools that make and check its package and files, and
# Google Benchmark with the X damage library for the benchmarks. Installs
# only what is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-wayland libgtest-dev libx11-dev
  # Qt's translation tools: the build compiles the translations into the program
  qt6-tools-dev qt6-l10n-tools
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool strace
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
