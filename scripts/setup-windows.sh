#!/usr/bin/env bash
# Installs, besides what scripts/setup.sh installs, what the Windows build and
# its tests need on Debian 12: the MinGW-w64 cross compiler (posix threads),
# Debian's host Qt tools (moc, rcc, uic) for the cross-built Qt, dpkg-source
# to unpack Qt's source, icoutils for the .ico, NSIS for the installer, Wine
# to run the program and its tests, and openbox as the window manager for
# Wine in Xvfb. Installs only what is missing.
set -euo pipefail

bash "$(dirname "$0")/setup.sh" --tests

packages=(
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev debian-archive-keyring
  icoutils nsis wine wine64 openbox xvfb xdotool fontconfig python3-fonttools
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
