#!/usr/bin/env bash
# Installs the built program under a temporary prefix, as cmake --install
# does, and checks the installed files.
# Usage: installed_files.sh BUILD_FOLDER ID VERSION
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/desktop_files.sh" "$prefix" "$2" "$3"
