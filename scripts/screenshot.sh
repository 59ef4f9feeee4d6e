#!/usr/bin/env bash
# Takes the picture of the window with a worked example (1000 battles, 48 %, 50 %) on a virtual X
# server of its own (xvfb-run), as a PNG of the window alone, and saves it where a pixel differs
# from the picture already there (scripts/save-picture.sh). Installs what it needs first.
# Usage: scripts/screenshot.sh [PROGRAM [OUTPUT]]
#   PROGRAM defaults to the program the run command builds (build-run/app/Project1), else the test
#   command's (build-tests/app/Project1). OUTPUT defaults to docs/screenshot.png, or
#   docs/screenshot-windows.png for a Windows program (PROGRAM.exe), which runs under Wine, in a
#   Wine desktop that draws the window's frame, with the Wine prefix beside its build
#   (build-windows/wine).
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
caption='Розрахунок статистики'

if [ $# -ge 1 ]; then
  program=$(readlink -m "$1")
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
else
  program=
  for build in build-run build-tests; do
    [ -x "$root/$build/app/Project1" ] && program=$root/$build/app/Project1 && break
  done
  [ -n "$program" ] || {
    echo "no program built: scripts/run.sh (or scripts/test.sh) builds one; or name one:" \
      "scripts/screenshot.sh PROGRAM [OUTPUT]" >&2
    exit 1
  }
fi
case "$program" in
  *.exe) output=${2:-$root/docs/screenshot-windows.png} ;;
  *) output=${2:-$root/docs/screenshot.png} ;;
esac

# What it needs, then an X server on a display nobody uses, for the whole script.
if [ -z "${SCREENSHOT_INNER:-}" ]; then
  purposes=(screenshot)
  [[ "$program" != *.exe ]] || purposes+=(cross-windows)
  "$root/scripts/install-deps.sh" "${purposes[@]}"
  SCREENSHOT_INNER=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$program" "$output"
fi
. "$root/scripts/save-picture.sh"

# What the window's picture is cut to: all of it, or the window in a Wine desktop.
cut=()
# The program started, and Wine's server when it runs under Wine: ended with the script, before
# the X server goes, as the scratch folder.
work=$(mktemp -d)
started=
wine=
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true
  [ -z "$wine" ] || wineserver -k 2>/dev/null || true
  rm -rf "$work"' EXIT

case "$program" in
  *.exe)
    export WINEPREFIX=${WINEPREFIX:-$(dirname "$(dirname "$program")")/wine}
    . "$root/scripts/wine-prefix.sh"
    prepare_wine_prefix
    wine=1
    # Wine draws no frame around a window on a bare X server; inside a Wine desktop it does.
    wine explorer /desktop=screenshot,800x600 "$program" </dev/null >"$work/program.log" 2>&1 &
    started=$!
    window=$(timeout 20 xdotool search --sync --name '^screenshot - ' | head -n1) || {
      echo "the Wine desktop did not appear" >&2
      exit 1
    }
    # The window inside the desktop is no X window to wait for; the desktop takes the keys once
    # a click on the window's bare surface, right of the captions, has activated it.
    sleep 6
    xdotool windowfocus --sync "$window" mousemove --sync 560 130 click 1
    # The desktop holds the window at its top left corner on an even background, trimmed away.
    cut=(-trim +repage)
    ;;
  *)
    "$program" </dev/null >"$work/program.log" 2>&1 &
    started=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption" | head -n1) || {
      echo "the window did not appear" >&2
      cat "$work/program.log" >&2
      exit 1
    }
    ;;
esac

# The program activates its window, so keys go to the first field. The last Tab lands on the
# button, enabled by then, and Space presses it.
xdotool type --delay 30 1000
xdotool key Tab
xdotool type --delay 30 48
xdotool key Tab
xdotool type --delay 30 50
xdotool key Tab space
# Let the result be drawn.
sleep 1

import -window "$window" "$work/shot.png"
convert "$work/shot.png" "${cut[@]}" "PNG32:$work/window.png"
save_picture "$work/window.png" "$output"
