# Sourced by the scripts that show the window: starts a virtual X server of their own on a display
# nobody uses. Needs $work, a scratch folder; sets xvfb_pid (for the caller's cleanup to end) and
# exports DISPLAY.
start_private_xvfb() {
  # -displayfd makes the server pick a free display and report its number once ready.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" </dev/null \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}
