#!/usr/bin/env bash
# Installs what the program needs to build, run and be tested on Debian 12:
# the compiler and CMake, Qt 6, GoogleTest, the fonts the window names, and
# Xvfb with xdotool for the test that drives the real program, and Google
# Benchmark with the X damage library for the benchmarks. Installs only what
# is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev libgtest-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool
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
