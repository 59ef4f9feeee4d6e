#!/usr/bin/env bash
# Builds the packages a second time from the same commit in another folder, compiling everything
# again (no compiler cache), and compares the checksums with those in dist/, which
# scripts/package.sh wrote from this checkout's commit.
set -euo pipefail
top=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
[ -f "$top/dist/SHA256SUMS" ] || { echo "no dist/SHA256SUMS: run scripts/package.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --shared --no-checkout "$top" "$work/elsewhere"
git -C "$work/elsewhere" checkout -q "$(git -C "$top" rev-parse HEAD)"
CCACHE_DISABLE=1 "$work/elsewhere/scripts/package.sh" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log" >&2; exit 1; }
if diff -u "$top/dist/SHA256SUMS" "$work/elsewhere/dist/SHA256SUMS"; then
  echo "a second build in another folder gave the same bytes"
else
  echo "FAIL: two builds of the same commit differ" >&2
  exit 1
fi
