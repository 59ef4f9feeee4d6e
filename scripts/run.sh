#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The build folder build-run/ is its
# own: the test command never shares it.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh program
build=build-run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBATTLES_GUI=ON -DBUILD_TESTING=OFF \
  -DBATTLES_BENCHMARKS=OFF -DBATTLES_TOOLS=OFF
cmake --build "$build" --target Project1 -j"$(nproc)"
exec "$build/app/Project1" "$@"
