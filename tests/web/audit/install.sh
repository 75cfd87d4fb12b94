#!/usr/bin/env bash
# The packages of the web's own audits of the page, Lighthouse and axe-core,
# as this folder's lock pins them:
#
#   bash tests/web/audit/install.sh
#
# installs them with npm ci, once, into a folder of the toolchain cache
# (scripts/cache.sh) named for the lock, which later runs reuse, and prints
# that folder (its node_modules/ holds the packages). It needs Node.js and
# npm (Debian 12: nodejs 18, npm) and reaches nothing but the npm registry:
# no browser is downloaded, the audits use Debian's Chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../scripts/cache.sh"

for tool in node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "install.sh: the page's audits need Node.js and npm (Debian: apt-get install nodejs npm); no $tool" >&2
    exit 1
  fi
done

key=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-12)
folder=$cache_root/web-audit-$key
mkdir -p "$cache_root"
# One install at a time; a test that waits finds the folder complete.
exec 9>"$folder.lock"
flock 9
if [ ! -e "$folder/complete" ]; then
  # Installed beside the cache's folders and moved in whole: a broken install
  # leaves no half folder under the key.
  work=$(mktemp -d "$cache_root/.web-audit.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cp "$here/package.json" "$here/package-lock.json" "$work/"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
  touch "$work/complete"
  rm -rf "$folder"
  mv "$work" "$folder"
fi
echo "$folder"
