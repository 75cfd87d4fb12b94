#!/usr/bin/env bash
# The toolchain cache's helpers (scripts/cache.sh), in a copy of the script
# beside a packed copy of a folder, as CI has them: a restore replaces a
# half-made folder instead of nesting the copy inside it, and clears what a
# killed unpacking left; a broken copy leaves nothing; a second run waits for
# the first one's lock; a half-made folder is emptied, a complete one kept;
# no folder is removed while a mount lies under it.
# Usage: cache_helpers.sh CACHE_SH
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir -p "$work/repository/scripts" "$work/shared/toolchains" "$work/packing/tool-1"
cp "$1" "$work/repository/scripts/cache.sh"
export PN_CACHE_DIR=$work/cache
cache=$PN_CACHE_DIR
helpers=$work/repository/scripts/cache.sh
# in_script COMMANDS: runs the commands in a new shell that sourced the
# helpers, with the test's mount table.
in_script() { bash -c ". '$helpers'; mountinfo='$work/mountinfo'; $1"; }
: > "$work/mountinfo"

# The packed copy of tool-1: one file and the complete mark.
echo packed > "$work/packing/tool-1/file"
touch "$work/packing/tool-1/complete"
tar -cJf "$work/shared/toolchains/tool-1.tar.xz" -C "$work/packing" tool-1

# 1. A restore over a half-made folder and a killed unpacking's leftover.
mkdir -p "$cache/tool-1" "$cache/.restoring.tool-1.dead00/tool-1"
echo half > "$cache/tool-1/half-made"
in_script 'cache_lock tool-1 && restore_shared tool-1' 2>/dev/null
[ "$(cat "$cache/tool-1/file" 2>/dev/null)" = packed ] || fail "the packed copy is not the folder tool-1"
[ -e "$cache/tool-1/tool-1" ] && fail "the packed copy was moved inside the half-made folder"
[ -e "$cache/tool-1/half-made" ] && fail "the half-made folder's file is still there"
[ -f "$cache/tool-1/complete" ] || fail "the restored folder is not complete"
leftovers=$(find "$cache" -maxdepth 1 -name '.restoring.*')
[ -z "$leftovers" ] || fail "unpacking folders are left: $leftovers"

# 2. A broken packed copy: no folder, no leftover, and a word on it.
echo "not xz" > "$work/shared/toolchains/tool-2.tar.xz"
in_script 'cache_lock tool-2 && restore_shared tool-2' 2> "$work/err"
grep -q "could not unpack" "$work/err" || fail "a broken copy passes without a word: $(cat "$work/err")"
[ -e "$cache/tool-2" ] && fail "a broken copy left a folder tool-2"
leftovers=$(find "$cache" -maxdepth 1 -name '.restoring.*')
[ -z "$leftovers" ] || fail "a broken copy left unpacking folders: $leftovers"

# 3. cache_take: a complete folder is kept; a half-made one, or one that
#    fails the caller's check, is emptied. (expected status, folder, check)
mkdir -p "$cache/tool-3" "$cache/tool-4" "$cache/tool-5"
for tool in tool-3 tool-4 tool-5; do echo made > "$cache/$tool/made"; done
touch "$cache/tool-3/complete" "$cache/tool-5/complete"
while read -r expected tool check; do
  in_script "cache_take $tool $check" 2>/dev/null
  status=$?
  [ "$status" = "$expected" ] || fail "cache_take $tool $check returns $status, not $expected"
  kept=no
  [ -f "$cache/$tool/made" ] && kept=yes
  [ "$kept" = "$([ "$expected" = 0 ] && echo yes || echo no)" ] || fail "cache_take $tool $check: the folder's file kept: $kept"
  [ -d "$cache/$tool" ] || fail "cache_take $tool $check leaves no folder"
done <<'END'
0 tool-3
1 tool-4
1 tool-5 false
END

# 4. A second run waits for the first one's lock and touches nothing.
echo building > "$cache/tool-4/marker"
(flock 9; sleep 5) 9> "$cache/tool-4.lock" &
holder=$!
sleep 1
timeout 2 bash -c ". '$helpers'; cache_take tool-4" 2>/dev/null
status=$?
[ "$status" = 124 ] || fail "a second run did not wait for the lock (status $status)"
[ -f "$cache/tool-4/marker" ] || fail "a second run cleared the first one's folder"
wait "$holder"

# 5. No removal while a mount lies under the folder: remove_cache_folder
#    names the mount and fails, and cache_take ends the script. A mount
#    beside it, whose path only begins with the folder's, is no reason.
mkdir -p "$cache/tool 6/root/proc" "$cache/tool-7/root"
real_cache=$(realpath "$cache")
printf '36 25 0:5 / %s rw - proc proc rw\n' "${real_cache// /\\040}/tool\\0406/root/proc" > "$work/mountinfo"
in_script "remove_cache_folder '$cache/tool 6'" 2> "$work/err"
status=$?
[ "$status" = 1 ] || fail "a folder with a mount inside: status $status, not 1"
[ -d "$cache/tool 6/root/proc" ] || fail "a folder with a mount inside was removed"
grep -qF "$real_cache/tool 6/root/proc" "$work/err" || fail "the mount is not named: $(cat "$work/err")"
in_script "cache_take 'tool 6'; echo went on" > "$work/out" 2>/dev/null
[ -s "$work/out" ] && fail "cache_take went on with a folder it could not empty"
printf '36 25 0:5 / %s rw - proc proc rw\n' "$real_cache/tool-7-other/proc" > "$work/mountinfo"
in_script "remove_cache_folder '$cache/tool-7'" 2>/dev/null || fail "a mount beside the folder kept it from removal"
[ -e "$cache/tool-7" ] && fail "tool-7 was not removed"
exit "$failed"
