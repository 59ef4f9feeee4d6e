#!/usr/bin/env bash
# Builds what users download a second time from the same commit in another folder, compiling
# everything again (no compiler cache), and compares the bytes: the packages with the checksums in
# dist/, which scripts/package.sh wrote from this checkout's commit, and the web site, built a
# year later by the clock (faketime), with build-web/site/, which scripts/build-web.sh wrote.
# Usage: scripts/check-reproducible.sh [packages] [site]  (both by default)
set -euo pipefail
top=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(packages site)
site=build-web/site
for part in "${what[@]}"; do
  case $part in
    packages)
      [ -f "$top/dist/SHA256SUMS" ] ||
        { echo "no dist/SHA256SUMS: run scripts/package.sh" >&2; exit 1; } ;;
    site)
      [ -d "$top/$site" ] || { echo "no $site: run scripts/build-web.sh" >&2; exit 1; }
      command -v faketime >/dev/null ||
        { echo "no faketime: scripts/install-deps.sh package" >&2; exit 1; } ;;
    *) echo "usage: $0 [packages] [site]" >&2; exit 2 ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --shared --no-checkout "$top" "$work/elsewhere"
git -C "$work/elsewhere" checkout -q "$(git -C "$top" rev-parse HEAD)"

# Runs a build in the clone, its output shown only when it fails.
build() {
  CCACHE_DISABLE=1 "$@" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
}
# Every file of a site with its checksum, in one order.
site_sums() {
  (cd "$1" && find . -type f | LC_ALL=C sort | xargs sha256sum)
}

status=0
for part in "${what[@]}"; do
  if [ "$part" = packages ]; then
    build "$work/elsewhere/scripts/package.sh"
    diff -u "$top/dist/SHA256SUMS" "$work/elsewhere/dist/SHA256SUMS" || status=1
  else
    build faketime -f +365d "$work/elsewhere/scripts/build-web.sh"
    diff -u --label "$top/$site" --label "the second build's" <(site_sums "$top/$site") \
      <(site_sums "$work/elsewhere/$site") || status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "a second build in another folder gave the same bytes (${what[*]})"
else
  echo "FAIL: two builds of the same commit differ" >&2
fi
exit $status
