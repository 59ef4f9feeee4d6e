#!/usr/bin/env bash
# Checks the web program as a user would, in Chromium, Firefox and WebKit (the engine of every
# iPhone browser): serves the site that scripts/build-web.sh wrote on 127.0.0.1, types an account,
# pastes a wrong text, types through a phone's keyboard and an input method, fits a phone's screen
# and reloads offline (tests/web/end_to_end.mjs); compares the button's caption as the engines draw
# it (tests/web/button_caption.mjs), cuts off a first visit's keeping of the site for offline use
# (tests/web/interrupted_install.mjs), has a browser that keeps the site meet another build, files
# cut off and offline (tests/web/next_release.mjs); then a user's random keys, clicks and pastes
# for a while in each engine (tests/web/random_actions.mjs; WEB_RANDOM_SECONDS per engine, default
# 20).
# Installs what it needs first. WEB_ENGINES picks engines (e.g. firefox,webkit), WEB_SITE another
# built site; extra arguments go to the first checks, e.g. --screenshot docs/screenshot-web.png,
# Chromium's picture, which replaces the file only where a pixel differs.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
scripts/install-deps.sh web-tests
tests/web/install-drivers.sh
site=${WEB_SITE:-build-web/site}
# A picture (--screenshot FILE) is taken into a scratch file and replaces FILE only where a pixel
# differs (save-picture.sh).
args=("$@") picture='' shot=''
for i in "${!args[@]}"; do
  [ "${args[i]}" = --screenshot ] || continue
  shot=$(mktemp --suffix=.png)
  trap 'rm -f "$shot"' EXIT
  picture=${args[i + 1]} args[i + 1]=$shot
done
node tests/web/end_to_end.mjs "$site" "${args[@]}"
if [ -s "$shot" ]; then . scripts/save-picture.sh && save_picture "$shot" "$picture"; fi
node tests/web/button_caption.mjs "$site"
node tests/web/interrupted_install.mjs "$site"
node tests/web/next_release.mjs "$site"
node tests/web/random_actions.mjs "$site"
