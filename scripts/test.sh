#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless.
# Extra arguments go to CMake, e.g. -DBATTLES_SANITIZE=ON; BUILD_DIR picks the build folder.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure
