#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless (the test binaries
# choose the offscreen platform and their locale themselves), configured and built as the CMake
# preset "tests" says (CMakePresets.json; `cmake --workflow --preset tests` runs the same steps in
# build-tests/). ctest is given the folder itself: with a preset it would take the preset's.
# Extra arguments go to CMake after the preset's own, e.g. -DBATTLES_SANITIZE=ON. BUILD_DIR picks
# the build folder (default build-tests/, never the run command's). A quick run that leaves out
# the slow sweeps, once this has built: ctest --test-dir build-tests -j2 -LE slow
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh program tests
build=${BUILD_DIR:-build-tests}
cmake --preset tests -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
