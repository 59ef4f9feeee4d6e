#!/usr/bin/env bash
# Takes the picture of the window with a worked example (1000 battles, 48 %, 50 %) under a
# private virtual X server, and saves it as a PNG of the window alone.
# Usage: scripts/screenshot.sh [PROGRAM [OUTPUT]]
#   PROGRAM defaults to build/app/Project1, OUTPUT to docs/screenshot.png (both in the repository).
# Needs: xvfb, xdotool, imagemagick (import).
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
program=$(readlink -f "${1:-$root/build/app/Project1}")
output=${2:-$root/docs/screenshot.png}
caption='Розрахунок статистики'

[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
# Ends the program and the server whatever happened, keeping the script's own exit status.
cleanup() {
  local status=$?
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

. "$root/scripts/private-xvfb.sh"
start_private_xvfb

"$program" </dev/null >"$work/program.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption" | head -n1) || {
  echo "the window did not appear" >&2
  cat "$work/program.log" >&2
  exit 1
}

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
import -window "$window" "PNG32:$output"
echo "saved $output"
