#!/usr/bin/env bash
# Runs atspi_check.py against PROGRAM on a virtual X server of its own (xvfb-run) with a session bus
# and AT-SPI's bus of its own. Exits 77 (skipped) when the machine lacks a piece: xvfb-run,
# xdotool, dbus-run-session, at-spi2-core or a system Python with pyatspi (python3-pyatspi).
# Usage: tests/window/qt/atspi_check.sh PROGRAM
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$here/../../..")
program=$(readlink -f "$1")
launcher=/usr/libexec/at-spi-bus-launcher

skip() {
  echo "skipped: $1" >&2
  exit 77
}
for tool in xvfb-run xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x "$launcher" ] || skip "no $launcher (at-spi2-core)"
# pyatspi comes with the system's Python, which another python3 on PATH may hide.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "no Python with pyatspi (python3-pyatspi)"

if [ "${ATSPI_CHECK_INNER:-}" != 1 ]; then
  # A session bus of its own, so that nothing else on the machine shares the accessibility bus,
  # and an X server on a display nobody uses.
  ATSPI_CHECK_INNER=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi

log=$(mktemp)
"$launcher" --launch-immediately >"$log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; rm -f "$log"' EXIT
"$python" "$here/atspi_check.py" "$program"
