#!/usr/bin/env bash
# Runs a Windows program in the test session with the drives E:, G:, H:, I:
# and J: mapped to empty folders of its own, and unmaps them afterwards.
#   with-target-drives.sh WINE_SESSION RIG_DIR PROGRAM ARGS...
set -euo pipefail
session=$1 rig=$2
shift 2
# The session makes its prefix at its first start: only then do the drive
# links have a place to go.
"$session" "$rig" start
dosdevices="$rig/prefix/dosdevices"
work=$(mktemp -d)
drives=(e g h i j)
unmap() {
    for d in "${drives[@]}"; do
        [ "$(readlink "$dosdevices/$d:" 2>/dev/null)" = "$work/$d" ] && rm -f "$dosdevices/$d:"
    done
    rm -rf "$work"
}
trap unmap EXIT
for d in "${drives[@]}"; do
    mkdir "$work/$d"
    ln -sfn "$work/$d" "$dosdevices/$d:"
done
"$session" "$rig" exec "$@"
