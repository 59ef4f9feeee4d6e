#!/usr/bin/env bash
# The web program's figures, in one run: the projection's worst cases built natively (g++ -O2,
# the software 80-bit arithmetic the page runs too), then pressed in the built site in Chromium,
# Firefox and WebKit (first press and the median of later ones, worst_case.mjs), the time to a
# working window in Chromium, and the site's transfer size. Run scripts/build-web.sh first; builds
# in build-web/bench/ (BUILD_DIR picks the folder build-web.sh was given). Lighthouse's figures
# come from lighthouse.sh.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/../..
cd "$top"
build=${BUILD_DIR:-build-web}
out=$build/bench
site=$build/site
mkdir -p "$out"

g++ -std=c++20 -O2 -I. -DBATTLES_SOFTWARE_EXTENDED projection/*.cpp rtl/*.cpp \
  bench/web/worst_case.cpp rtl/platform/format_settings_posix.cpp \
  rtl/platform/floating_point_x87.cpp -o "$out/worst_case"
"$out/worst_case"

(cd bench/web && { [ -d node_modules ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund; })
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 "$port" --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1
node bench/web/worst_case.mjs "http://127.0.0.1:$port/"

/usr/bin/python3 bench/web/measure.py "$site"
echo "transfer: $(du -cb "$site" | tail -1 | cut -f1) bytes as served," \
  "$(tar -C "$site" -c . | gzip -9 | wc -c) bytes compressed (gzip -9)"
