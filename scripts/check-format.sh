#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says, installing clang-format
# first only when there is none; lists the files that are not and fails. `clang-format -i FILE`
# formats one.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
command -v clang-format >/dev/null || scripts/install-deps.sh format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "every C++ source is formatted"
