#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: the steps of the CMake preset "run"
# (CMakePresets.json). The build folder build-run/ is its own: the test command never shares it.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh program
cmake --preset run
cmake --build --preset run -j"$(nproc)"
exec build-run/app/Project1 "$@"
