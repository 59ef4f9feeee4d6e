#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: the steps of the CMake preset "run"
# (CMakePresets.json). The build folder build-run/ is its own: the test command never shares it.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
# Qt draws the window on an X or Wayland display and aborts where there is none: said before the
# build, unless the caller picked a platform of Qt's own.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "scripts/run.sh: the window needs a display (DISPLAY and WAYLAND_DISPLAY are unset);" \
    "headless: xvfb-run -a scripts/run.sh (package xvfb), or QT_QPA_PLATFORM=offscreen" \
    "scripts/run.sh" >&2
  exit 1
fi
scripts/install-deps.sh program
cmake --preset run
cmake --build --preset run -j"$(nproc)"
exec build-run/app/Project1 "$@"
