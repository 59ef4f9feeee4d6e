#!/usr/bin/env bash
# Builds the core (no window) and its tests for another processor, or the whole program and its
# tests for Windows, and runs the tests there under emulation: qemu-user for the Linux targets,
# Wine for Windows, Node for WebAssembly; or the window's and the controls' tests for web pages,
# each run in a page of Chromium, Firefox and WebKit (web-tests; WEB_ENGINES, comma-separated,
# picks fewer). Installs the cross compiler, the emulator and GoogleTest's sources first when they
# are missing. Under qemu the sweeps labelled slow are left out: they take minutes there, and CI
# runs them natively.
# Usage: scripts/cross-test.sh TARGET [CMAKE_ARGS...]
#   TARGET: aarch64, s390x, i686, armhf, ppc64el, windows, wasm or web-tests (the CMake presets of
#   the same names). Extra arguments go to CMake, e.g. -DBATTLES_WERROR=ON. Builds in
#   build-TARGET/.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
cd "$top"

target=${1:-}
case "$target" in
  aarch64 | s390x | i686 | armhf | ppc64el | windows | wasm | web-tests) shift ;;
  *)
    echo "usage: $0 aarch64|s390x|i686|armhf|ppc64el|windows|wasm|web-tests [CMAKE_ARGS...]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh "cross-$target"
build=build-$target

cmake --preset "$target" "$@"
cmake --build --preset "$target" -j"$(nproc)"

# What the tests run under: a virtual X server for the Windows tests, nothing for the others.
runner=()
case "$target" in
  s390x)
    # The test binaries read locale files in their own byte order, and the machine's are
    # little-endian: they get big-endian builds of the locale they run in and of the Ukrainian
    # one, whose decimal comma a test reads (the test preset points qemu there).
    for locale in C uk_UA; do
      if [ ! -d "$build/locale/$locale.UTF-8" ]; then
        mkdir -p "$build/locale"
        localedef --big-endian -i "$locale" -f UTF-8 "$build/locale/$locale.UTF-8"
      fi
    done
    ;;
  windows)
    # A Wine prefix of the build's own (the test preset names it), made before the tests: its
    # first start would count against the first test's time limit. One test runs in a second
    # prefix, without Tahoma, where the window font measures another text height, and the
    # window's looks once more in a third that sees none of this machine's fonts, and the
    # window's scaling in two more, at 120 and 144 dpi. The window's tests draw real windows, on
    # a virtual X server that xvfb-run starts on a free display.
    export WINEPREFIX=$PWD/$build/wine
    . scripts/wine-prefix.sh
    prepare_wine_prefix
    WINEPREFIX=$PWD/$build/wine-without-tahoma prepare_wine_prefix without-tahoma
    (WINEPREFIX=$PWD/$build/wine-without-machine-fonts prepare_wine_prefix without-machine-fonts)
    for dpi in 120 144; do
      WINEPREFIX=$PWD/$build/wine-${dpi}dpi prepare_wine_prefix dpi=$dpi
    done
    prefixes=("$WINEPREFIX" "$WINEPREFIX"-{without-{tahoma,machine-fonts},{120,144}dpi})
    end_wine() {
      local prefix
      for prefix in "${prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
      done
    }
    trap end_wine EXIT
    # The screen holds the window at 144 dpi, 993 × 351: a resizable window is kept to about
    # the screen's size. Wine's services are started on that screen before the tests.
    runner=(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c
      '. scripts/wine-prefix.sh; until [ "$1" = -- ]; do keep_wine_running "$1"; shift; done
       shift; exec "$@"' keep_wine_running "${prefixes[@]}" --)
    ;;
  web-tests)
    tests/web/install-drivers.sh
    ;;
esac

if [ "$target" = web-tests ]; then
  # Each test binary runs in a page of each engine in turn (tests/web/run_in_browser.mjs).
  engines=${WEB_ENGINES:-chromium,firefox,webkit}
  for engine in ${engines//,/ }; do
    echo "In $engine:"
    WEB_ENGINE=$engine ctest --preset "$target" -j"$(nproc)"
  done
else
  "${runner[@]}" ctest --preset "$target" -j"$(nproc)"
fi
