#!/usr/bin/env bash
# Lighthouse's default mobile profile (a mid-range phone on slow 4G, the processor slowed 4x)
# against the site scripts/build-web.sh wrote, served by Python's plain static server: prints the
# four category scores, the largest contentful paint, the total blocking time and the bytes
# transferred, for each of RUNS runs (default 3). Usage: bench/web/lighthouse.sh [SITE] [RUNS]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
site=$(readlink -f "${1:-$here/../../build-web/site}")
runs=${2:-3}
cd "$here"
[ -d node_modules ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 "$port" --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

report=$(mktemp)
for _ in $(seq "$runs"); do
  CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium} npx lighthouse "http://127.0.0.1:$port/" \
    --chrome-flags="--headless=new --no-sandbox" --output=json --output-path="$report" --quiet
  node -e '
    const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const score = (c) => r.categories[c].score.toFixed(2);
    const audit = (a) => r.audits[a].numericValue;
    console.log(`performance ${score("performance")}, accessibility ${score("accessibility")},` +
        ` best practices ${score("best-practices")}, SEO ${score("seo")};` +
        ` LCP ${(audit("largest-contentful-paint") / 1000).toFixed(2)} s,` +
        ` TBT ${audit("total-blocking-time").toFixed(0)} ms,` +
        ` transfer ${(audit("total-byte-weight") / 1024).toFixed(1)} KiB`);' "$report"
done
rm -f "$report"
