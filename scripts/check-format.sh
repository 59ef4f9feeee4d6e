#!/usr/bin/env bash
# Installs what is missing and checks that every tracked C++ source is formatted as .clang-format
# says; lists the files that are not and fails. `clang-format -i FILE` formats one.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "every C++ source is formatted"
