#!/usr/bin/env bash
# Start-up benchmark: the calculator against a minimal Qt window with a field and a button.
# Runs each program RUNS times (default 11), taking turns, on one virtual X server (xvfb-run), and
# prints the medians of the time from launch to the first paint of the window, of the peak
# resident memory and of the CPU time used by then, and the medians of the calculator's ratios to
# the minimal window, launch by launch (the project's budget for each: at most 1.10;
# bench/results/startup.md says what was measured, when and where).
# Both are watched from outside in the same way (first_paint.py), so neither carries any code for
# this. A first run of each, not counted, warms the file cache.
# Usage: bench/startup/measure.sh [-n RUNS] [PROJECT1 [MINIMAL_WINDOW]]
#   The programs default to build-bench/app/Project1 and build-bench/bench/startup/minimal_window,
#   which the commands it prints when they are missing build.
# Needs: scripts/packages/benchmarks.txt (xvfb-run, python3 with the standard library alone,
# libx11-6).
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$(dirname "$(dirname "$here")")
runs=11
if [ "${1:-}" = -n ]; then
  runs=$2
  shift 2
fi
project1=$(readlink -m "${1:-$root/build-bench/app/Project1}")
minimal=$(readlink -m "${2:-$root/build-bench/bench/startup/minimal_window}")
for program in "$project1" "$minimal"; do
  [ -x "$program" ] && continue
  echo "no program at $program" >&2
  [ $# -gt 0 ] || cat >&2 <<'EOF'
Both are built with:
  scripts/install-deps.sh program benchmarks
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBATTLES_BENCHMARKS=ON
  cmake --build build-bench -j"$(nproc)" --target Project1 minimal_window
EOF
  exit 1
done

# One X server on a display nobody uses, for the whole run.
[ -n "${STARTUP_BENCH_INNER:-}" ] || STARTUP_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 800x600x24" \
  "$0" -n "$runs" "$project1" "$minimal"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing from the caller's session may change how either program starts.
unset QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_DEBUG_PLUGINS

measure() { python3 "$here/first_paint.py" "$1" </dev/null; }
measure "$project1" >/dev/null
measure "$minimal" >/dev/null
for _ in $(seq "$runs"); do
  measure "$project1" >>"$work/project1"
  measure "$minimal" >>"$work/minimal"
done

python3 - "$work/project1" "$work/minimal" "$runs" <<'PY'
import statistics
import sys

BUDGET = 1.10
samples = []
for path in sys.argv[1:3]:
    with open(path) as f:
        samples.append([[float(value) for value in line.split()] for line in f])
medians = [[statistics.median(column) for column in zip(*rows)] for rows in samples]
for row in medians:
    row[1] /= 1024
print(f"medians of {sys.argv[3]} runs   first paint   peak memory   CPU time")
for name, (wall, memory, cpu) in zip(("Project1", "minimal_window"), medians):
    print(f"{name:<20} {wall:8.1f} ms  {memory:8.1f} MiB  {cpu:6.1f} ms")
# Each launch of the calculator is compared with the minimal window's launch right after it, so
# that the machine's speed drifting during the run sways both sides of a ratio alike.
for name, column in (("time", 0), ("memory", 1), ("CPU time", 2)):
    ratio = statistics.median(ours[column] / theirs[column]
                              for ours, theirs in zip(*samples))
    verdict = "within" if ratio <= BUDGET else "over"
    print(f"{name} ratio {ratio:.3f} ({verdict} the budget of {BUDGET})")
PY
