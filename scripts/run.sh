#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: the steps of the CMake preset "run"
# (CMakePresets.json). The build folder build-run/ is its own: the test command never shares it.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"
# Whether the display that DISPLAY or WAYLAND_DISPLAY names has a server listening: a Wayland
# socket, a local X server's socket (a file, or Linux's abstract one) or a remote one's TCP port.
display_answers() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-}/$socket
    [ -S "$socket" ] && return 0
  fi
  [ -n "${DISPLAY:-}" ] || return 1
  local host=${DISPLAY%:*} number=${DISPLAY##*:}
  number=${number%%.*}
  [[ $number =~ ^[0-9]+$ ]] || return 1
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$number" ] || grep -qs "@/tmp/.X11-unix/X$number\$" /proc/net/unix
  else
    (exec 3<>"/dev/tcp/$host/$((6000 + number))") 2>/dev/null
  fi
}

# Qt draws the window on an X or Wayland display and aborts where there is none: said before the
# build, unless the caller picked a platform of Qt's own.
if [ -z "${QT_QPA_PLATFORM:-}" ] && ! display_answers; then
  reason="DISPLAY and WAYLAND_DISPLAY are unset"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    reason="no server answers at${DISPLAY:+ DISPLAY=$DISPLAY}"
    reason+="${WAYLAND_DISPLAY:+ WAYLAND_DISPLAY=$WAYLAND_DISPLAY}"
  fi
  echo "scripts/run.sh: the window needs a display ($reason);" \
    "headless: xvfb-run -a scripts/run.sh (package xvfb), or QT_QPA_PLATFORM=offscreen" \
    "scripts/run.sh" >&2
  exit 1
fi
scripts/install-deps.sh program
cmake --preset run
cmake --build --preset run -j"$(nproc)"
exec build-run/app/Project1 "$@"
