#!/usr/bin/env bash
# Builds the program for web browsers with Emscripten and writes the static site to
# build-web/site/: the page, its script and style sheet, the program's script and WebAssembly
# module, the icons, the web fonts with their licences, the web app manifest and the service
# worker that keeps the site for offline use. Installs what it needs first. Any static web server
# can serve the folder. Extra arguments go to CMake, e.g. -DBATTLES_WERROR=ON.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh web

cmake --preset web "$@"
cmake --build --preset web -j"$(nproc)"

site=build-web/site
fonts=$site/fonts
rm -rf "$site"
mkdir -p "$fonts"
cp app/web/index.html app/web/start.js app/web/manifest.webmanifest \
  build-web/app/Project1.js build-web/app/Project1.wasm app/icon/mainicon.svg app/icon/mainicon.png \
  "$site/"
# Phones put these on the home screen and the splash screen.
for size in 192 512; do
  cp "app/icon/hicolor/${size}x${size}.png" "$site/icon-$size.png"
done
# The faces cut down to what the page draws, as WOFF2; their rules open the style sheet.
/usr/bin/python3 scripts/web-fonts.py "$fonts" | cat - app/web/style.css >"$site/style.css"
cp /usr/share/doc/fonts-urw-base35/copyright "$fonts/Z003-LICENSE.txt"
cp /usr/share/doc/fonts-liberation/copyright "$fonts/LiberationSerif-LICENSE.txt"

# The service worker keeps every file and the page's own address; its cache is named by the
# digest of the files, so that a new build replaces the old copies.
files=$(cd "$site" && find . -type f | sort)
digest=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./",'; printf '"%s",' $files)
sed -e "s|@DIGEST@|$digest|" -e "s|@FILES@|${list%,}|" app/web/service-worker.js \
  >"$site/service-worker.js"
echo "The site is in $site; try it with:"
echo "  python3 -m http.server --bind 127.0.0.1 8000 --directory $site"
