#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBATTLES_BENCHMARKS=OFF
cmake --build build --target Project1 -j"$(nproc)"
exec build/app/Project1
