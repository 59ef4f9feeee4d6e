# Sourced by the scripts that show the window: a scratch folder ($work) and a virtual X server of
# their own on a display nobody uses, both gone when the script exits, whatever happened, with
# what the script hands over: processes to end (stop_at_exit PID...) and commands to run first
# (run_at_exit COMMAND...). The script keeps its exit status. start_private_xvfb exports DISPLAY.
work=$(mktemp -d)
private_xvfb_pids=()
private_xvfb_commands=()

run_at_exit() { private_xvfb_commands+=("$*"); }
stop_at_exit() { private_xvfb_pids+=("$@"); }

# The commands first, then the processes, the last one started first, so the X server goes after
# the programs that draw on it.
private_xvfb_cleanup() {
  local status=$? command i
  for command in "${private_xvfb_commands[@]}"; do
    $command 2>/dev/null || true
  done
  for ((i = ${#private_xvfb_pids[@]} - 1; i >= 0; i--)); do
    kill "${private_xvfb_pids[i]}" 2>/dev/null || true
    wait "${private_xvfb_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap private_xvfb_cleanup EXIT

start_private_xvfb() {
  # -displayfd makes the server pick a free display and report its number once ready.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" </dev/null \
    >"$work/xvfb.log" 2>&1 &
  stop_at_exit $!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "${private_xvfb_pids[-1]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}
