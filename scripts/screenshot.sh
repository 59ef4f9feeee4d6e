#!/usr/bin/env bash
# Takes the picture of the window with a worked example (1000 battles, 48 %, 50 %) on a virtual X
# server of its own (xvfb-run), and saves it as a PNG of the window alone.
# Usage: scripts/screenshot.sh [PROGRAM [OUTPUT]]
#   PROGRAM defaults to build/app/Project1, OUTPUT to docs/screenshot.png (both in the repository).
#   A Windows program (PROGRAM.exe) runs under Wine, in a Wine desktop that draws the window's
#   frame, with the Wine prefix beside its build (build-windows/wine).
# Needs: xvfb, xdotool, imagemagick (import); wine for a Windows program.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
program=$(readlink -f "${1:-$root/build/app/Project1}")
output=${2:-$root/docs/screenshot.png}
caption='Розрахунок статистики'

[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# An X server on a display nobody uses, for the whole script.
[ -n "${SCREENSHOT_INNER:-}" ] || SCREENSHOT_INNER=1 exec xvfb-run -a -s "-screen 0 800x600x24" \
  "$0" "$program" "$output"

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

mkdir -p "$(dirname "$output")"
import -window "$window" "$work/shot.png"
convert "$work/shot.png" "${cut[@]}" "PNG32:$output"
echo "saved $output"
