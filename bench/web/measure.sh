#!/usr/bin/env bash
# The web program's figures: the projection's worst case natively (g++ -O2, the software 80-bit
# arithmetic) and in headless Chromium (em++ with the site's flags: the web preset's Release -O3
# and the toolchain's -flto), the time to a working window in the built site
# (scripts/build-web.sh first), and the site's transfer size. Builds in build-web/bench/.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/../..
cd "$top"
out=build-web/bench
mkdir -p "$out"
sources=(projection/*.cpp rtl/*.cpp bench/web/worst_case.cpp)

g++ -std=c++20 -O2 -I. -DBATTLES_SOFTWARE_EXTENDED "${sources[@]}" \
  rtl/platform/format_settings_posix.cpp rtl/platform/floating_point_x87.cpp -o "$out/worst_case"
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O3 -flto -fexceptions -I. "${sources[@]}" \
  rtl/platform/format_settings_web.cpp rtl/platform/floating_point_cfenv.cpp \
  -sENVIRONMENT=web -o "$out/worst_case.js"
echo '<!doctype html><meta charset="utf-8"><script src="worst_case.js"></script>' \
  >"$out/worst_case.html"

echo "native: $("$out/worst_case")"
/usr/bin/python3 bench/web/measure.py "$out" build-web/site
echo "transfer: $(du -cb build-web/site | tail -1 | cut -f1) bytes as served," \
  "$(tar -C build-web/site -c . | gzip -9 | wc -c) bytes compressed (gzip -9)"
