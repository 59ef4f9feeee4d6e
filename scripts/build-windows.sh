#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64: build-windows/app/Project1.exe, linked statically,
# so that it needs no DLL beyond Windows' own. The zip to hand out, with its read-me, is made in
# one place, scripts/package.sh (dist/). Installs the cross compilers (the -posix ones) and Wine
# first when they are missing. Extra arguments go to CMake, e.g. -DBATTLES_WERROR=ON.
# Run it under Wine: wine build-windows/app/Project1.exe. The tests: scripts/cross-test.sh windows.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh cross-windows
cmake --preset windows "$@"
cmake --build --preset windows -j"$(nproc)" --target Project1

echo "built build-windows/app/Project1.exe"
