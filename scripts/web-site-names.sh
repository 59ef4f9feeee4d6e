#!/usr/bin/env bash
# Names the web site's files that name each other after their content, then writes the service
# worker that keeps the site: the page names its script and style sheet, the script the program's
# script, which names its WebAssembly module, and the style sheet its faces. A file of another
# build then has another name, so no browser, cache or worker can hand a page one build's script
# with another build's module. Run again on a site whose files changed, it names them anew.
# Usage: scripts/web-site-names.sh SITE_DIR
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
site=$1
# The list of files, and so the service worker and its cache name, in one order everywhere.
export LC_ALL=C.UTF-8

# Each file after those it names (as its name's digest covers the names in it), then the files
# that name it.
naming=(
  'fonts/Z003-captions.woff2 index.html style.css'
  'fonts/Z003-rest.woff2 style.css'
  'fonts/LiberationSerif-captions.woff2 index.html style.css'
  'style.css index.html'
  'Project1.wasm index.html Project1.js'
  'Project1.js index.html start.js'
  'start.js index.html'
)

digest() { sha256sum "$1" | cut -c1-16; }
# A name as written, and with any earlier digest, as a pattern.
pattern() { sed -e 's/\./\\./g' -e 's/\\\.\([a-z0-9]*\)$/(\\.[0-9a-f]{16})?\\.\1/' <<<"$1"; }

# The one file of the site named NAME, as written or with a digest.
located() {
  local found
  found=$(cd "$site" && find . -regextype egrep -regex "\./$(pattern "$1")" -printf '%P\n')
  [ -n "$found" ] && [ "$(wc -l <<<"$found")" = 1 ] || { echo "$site: no one $1" >&2; exit 1; }
  echo "$found"
}

for entry in "${naming[@]}"; do
  read -r file referrers <<<"$entry"
  found=$(located "$file")
  new=${file%.*}.$(digest "$site/$found").${file##*.}
  [ "$found" = "$new" ] || mv "$site/$found" "$site/$new"
  for referrer in $referrers; do
    sed -E -i "s#(^|[^[:alnum:]_-])$(pattern "$file")#\1$new#g" "$site/$(located "$referrer")"
  done
done

# The service worker keeps every file and the page's own address; its cache is named by the
# digest of the files, so that a new build keeps its copies apart from the old ones.
files=$(cd "$site" && find . -type f ! -name service-worker.js | sort)
sums=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./",'; printf '"%s",' $files)
sed -e "s|@DIGEST@|$sums|" -e "s|@FILES@|${list%,}|" "$top/app/web/service-worker.js" \
  >"$site/service-worker.js"
