#!/usr/bin/env bash
# Builds the core (no window) and its tests for another processor or for Windows, and runs the
# tests there under emulation: qemu-user for the Linux targets, Wine for Windows. Installs the
# cross compiler, the emulator and GoogleTest's sources first when they are missing.
# Usage: scripts/cross-test.sh TARGET [CMAKE_ARGS...]
#   TARGET: aarch64, s390x, i686, armhf, ppc64el or windows (the CMake presets of the same
#   names). Extra arguments go to CMake, e.g. -DBATTLES_WERROR=ON. Builds in build-TARGET/.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"

target=${1:-}
case "$target" in
  aarch64 | s390x | i686 | armhf | ppc64el | windows) shift ;;
  *)
    echo "usage: $0 aarch64|s390x|i686|armhf|ppc64el|windows [CMAKE_ARGS...]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh "cross-$target"
build=build-$target

cmake --preset "$target" "$@"
cmake --build --preset "$target" -j"$(nproc)"

case "$target" in
  s390x)
    # The test binaries read locale files in their own byte order, and the machine's are
    # little-endian: they get a big-endian build of the locale they run in (the test preset
    # points qemu there).
    if [ ! -d "$build/locale/C.UTF-8" ]; then
      mkdir -p "$build/locale"
      localedef --big-endian -i C -f UTF-8 "$build/locale/C.UTF-8"
    fi
    ;;
  windows)
    # A Wine prefix of the build's own (the test preset names it), made once: its first start
    # takes several seconds and would count against the first test's time limit. Wine writes
    # to files here, never into a pipe, which its lingering server would hold open.
    export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wine wineboot --init >"$build/wineboot.log" 2>&1
      wineserver -w
    fi
    ;;
esac

ctest --preset "$target" -j"$(nproc)"
