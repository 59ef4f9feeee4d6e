#!/usr/bin/env bash
# Checks the web program as a user would, in headless Chromium: serves the site that
# scripts/build-web.sh wrote on 127.0.0.1, types an account, pastes a wrong text, fits a phone's
# screen and reloads offline. Installs what it needs first. Extra arguments go to the test, e.g.
# --screenshot docs/screenshot-web.png.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh web-tests
# Debian's Python, which has Selenium, whatever python3 comes first on the PATH.
/usr/bin/python3 tests/web/end_to_end.py build-web/site "$@"
