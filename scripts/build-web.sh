#!/usr/bin/env bash
# Builds the program for web browsers with Emscripten and writes the static site to
# build-web/site/ (BUILD_DIR picks another build folder, the site then in its site/): the page,
# its script and style sheet, the program's script and WebAssembly module, the icons, the web
# fonts with their licences, the web app manifest and the service worker that keeps the site for
# offline use. Installs what it needs first. Any static web server can serve the folder (offline
# use and installing as an app need HTTPS or localhost). Extra
# arguments go to CMake, e.g. -DBATTLES_WERROR=ON. The same commit gives the same bytes in any
# folder, at any time (scripts/check-reproducible.sh builds it again and compares).
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh web

build=${BUILD_DIR:-build-web}
cmake --preset web -B "$build" "$@"
cmake --build "$build" --target Project1 -j"$(nproc)"

site=$build/site
fonts=$site/fonts
rm -rf "$site"
mkdir -p "$fonts"
cp app/web/index.html app/web/start.js app/web/manifest.webmanifest \
  "$build/app/Project1.js" "$build/app/Project1.wasm" app/icon/mainicon.svg app/icon/mainicon.png \
  "$site/"
# Phones put these on the home screen and the splash screen.
for size in 192 512; do
  cp "app/icon/hicolor/${size}x${size}.png" "$site/icon-$size.png"
done
# The faces cut down to what the page draws, as WOFF2; their rules open the style sheet.
/usr/bin/python3 scripts/web-fonts.py "$fonts" | cat - app/web/style.css >"$site/style.css"
cp /usr/share/doc/fonts-urw-base35/copyright "$fonts/Z003-LICENSE.txt"
cp /usr/share/doc/fonts-liberation/copyright "$fonts/LiberationSerif-LICENSE.txt"

# The files that name each other carry their content's digest; the service worker keeps them.
scripts/web-site-names.sh "$site"
echo "The site is in $site; try it with:"
echo "  python3 -m http.server --bind 127.0.0.1 8000 --directory $site"
