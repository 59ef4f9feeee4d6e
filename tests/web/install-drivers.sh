#!/usr/bin/env bash
# Installs the browser drivers the checks in this folder use (puppeteer-core, selenium-webdriver),
# at the versions package-lock.json pins, into tests/web/node_modules; does nothing when those are
# already there. No browser is downloaded: the checks drive Debian's.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
command -v npm >/dev/null || ../../scripts/install-deps.sh npm
stamp=node_modules/.installed-package-lock.json
cmp -s package-lock.json "$stamp" 2>/dev/null && exit 0
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json "$stamp"
