#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang and runs each for a bounded
# time on a copy of its seed corpus. Exits non-zero on the first finding; the crashing input is
# left in the build folder's artifacts/.
# BUILD_DIR picks the build folder (default build-fuzz), FUZZ_SECONDS the time per target (20).
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh fuzz
build=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}

CC=clang CXX=clang++ cmake -S . -B "$build" -DBATTLES_FUZZ=ON -DBATTLES_GUI=OFF \
  -DBUILD_TESTING=OFF -DBATTLES_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Each fuzzer with its longest input: texts are kept short for speed, and the value fuzzers
# read a fixed number of bytes.
declare -A max_len=([str_to_float]=256 [float_to_str]=10 [projection]=24 [typed_entry]=24)
fuzzers=(str_to_float float_to_str projection typed_entry)
cmake --build "$build" -j"$(nproc)" --target "${fuzzers[@]/%/_fuzzer}"

build=$(readlink -f "$build")
mkdir -p "$build/artifacts"
# Undefined behaviour already stops the run; this adds the stack to its report.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
for name in "${fuzzers[@]}"; do
  # The fuzzer adds what it finds to its corpus; the committed seeds stay as they are.
  corpus="$build/corpus/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$name"/* "$corpus"/
  echo "== $name for ${seconds}s"
  "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$name]}" \
    -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 "$corpus" </dev/null
done
echo "fuzzing found nothing"
