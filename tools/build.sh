#!/usr/bin/env bash
# Configures and builds the host build (build/host) and the Windows build
# (build/win). `tools/build.sh win` builds only the Windows one.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "${1:-both}" != win ]; then
    cmake -S . -B build/host -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build/host -j"$jobs" >/dev/null
fi
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win -j"$jobs" >/dev/null
