#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64: build-windows/app/Project1.exe, linked statically,
# so that it needs no DLL beyond Windows' own, and the package to hand out,
# build-windows/Project1-windows.zip (the program and a short read-me). Installs the cross
# compilers (the -posix ones) and Wine first when they are missing. Extra arguments go to CMake,
# e.g. -DBATTLES_WERROR=ON.
# Run it under Wine: wine build-windows/app/Project1.exe. The tests: scripts/cross-test.sh windows.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh cross-windows
cmake --preset windows "$@"
cmake --build --preset windows -j"$(nproc)" --target Project1

package=build-windows/package
rm -rf "$package"
mkdir -p "$package"
cp build-windows/app/Project1.exe "$package/"
# Notepad reads the read-me best with Windows line ends.
sed 's/$/\r/' app/windows-readme.txt >"$package/README.txt"
(cd "$package" && cmake -E tar cf ../Project1-windows.zip --format=zip Project1.exe README.txt)
echo "built build-windows/app/Project1.exe and build-windows/Project1-windows.zip"
