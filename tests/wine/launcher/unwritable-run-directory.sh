#!/usr/bin/env bash
# Runs the launcher from a directory made read-only by a bind mount (as
# root, neither the read-only attribute nor Unix permissions stop a write),
# with a decoy engine in its current directory.
#   unwritable-run-directory.sh RUN_IN_SESSION TEST_EXE LAUNCHER_EXE DECOY_DLL
set -euo pipefail
run_in_session=$1 test_exe=$2 launcher=$3 decoy_dll=$4
work=$(mktemp -d)
trap 'umount "$work/run" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/decoy"
cp "$launcher" "$work/run/launcher.exe"
cp "$decoy_dll" "$work/decoy/SkinH_EL.dll"
mount --bind "$work/run" "$work/run"
mount -o remount,bind,ro "$work/run"
if touch "$work/run/probe" 2>/dev/null; then
    echo "the bind mount did not make the directory read-only" >&2
    exit 1
fi
windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }
UNWRITABLE_RUN_DIRECTORY=$(windows_path "$work/run") DECOY_DIRECTORY=$(windows_path "$work/decoy") \
    "$run_in_session" "$test_exe" --gtest_filter=SkinInstall.UnwritableDirectoryGivesTheWindowAndLoadsNoDecoy
