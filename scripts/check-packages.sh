#!/usr/bin/env bash
# Checks what scripts/package.sh wrote into dist/, as Debian's tools and as a user would:
# - the Debian packages: lintian with no error and no warning, appstreamcli validate --no-net,
#   desktop-file-validate, the manual page in Ukrainian and Russian beside the English one;
# - installed on this machine with apt-get, its command under a virtual X server shows the window,
#   and 1000, 48 and 50 typed give 134 (read through the accessibility tree); the window's class
#   (WM_CLASS) is the desktop entry's StartupWMClass, so docks group it under the entry's icon
#   and name; apt-get purge leaves no file of it;
# - the arm64 package's program, unpacked into a scratch root, under qemu-aarch64 with the
#   multiarch archive's arm64 libraries: the same window and keys give 134;
# - each MSI under Wine: msiexec installs it with its Start-menu shortcut, the shortcut starts the
#   window, where the same keys give 134 (read by another Windows program, as the system exposes
#   the controls), and msiexec /x leaves no file of it. Debian's Wine here runs 64-bit programs
#   only (its 32-bit half needs the kernel's 32-bit support): the x86 program is installed and
#   removed but not started.
# Installs what it needs; needs root for apt-get (through sudo otherwise).
set -euo pipefail
top=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
cd "$top"
scripts/install-deps.sh program tests package package-arm64 cross-windows
# The windows are drawn on an X server that xvfb-run starts on a display nobody uses.
[ -n "${CHECK_PACKAGES_INNER:-}" ] ||
  CHECK_PACKAGES_INNER=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
export DEBIAN_FRONTEND=noninteractive
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=battlestats
caption='Розрахунок статистики (Расчет статистики)'
deb=$top/dist/${name}_${version}_amd64.deb
deb_arm64=$top/dist/${name}_${version}_arm64.deb
# A scratch folder, and the clean-up at exit of what the check starts (the program, Wine's
# server).
work=$(mktemp -d)
started=
end_check() {
  [ -z "$started" ] || kill "$started" 2>/dev/null || true
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap end_check EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "== the Debian packages' metadata"
lintian --fail-on error,warning "$deb" "$deb_arm64"
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/"*.metainfo.xml
desktop-file-validate "$work/root/usr/share/applications/"*.desktop
# Each translated page in its own language: what man -k lists for it is its own NAME line.
for page in uk:'скільки боїв' ru:'сколько боёв'; do
  language=${page%%:*}
  manual=$work/root/usr/share/man/$language/man1/$name.1.gz
  [ -f "$manual" ] || fail "no manual page in /usr/share/man/$language/man1"
  lexgrog "$manual" | grep -q "${page#*:}" || fail "the $language manual page: $(lexgrog "$manual")"
done

echo "== the Debian package installed"
"${sudo[@]}" apt-get install -y "$deb"
program=$(command -v "$name") || fail "no $name command on PATH"
# 77 is the check's "skipped": here every piece it needs was installed.
tests/window/qt/atspi_check.sh "$program" || fail "the installed program (status $?)"
# Docks match a window to its desktop entry by the window's class.
entry=$(dpkg -L "$name" | grep '^/usr/share/applications/.*\.desktop$')
"$name" </dev/null >"$work/program.log" 2>&1 &
started=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption%% (*}" | head -n1) ||
  fail "the installed command showed no window"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] ||
  fail "the window's class \"$class\" is not the StartupWMClass of $entry"
echo "the window's class $class is the StartupWMClass of $(basename "$entry")"
kill "$started"
dpkg -L "$name" >"$work/files"
"${sudo[@]}" apt-get purge -y "$name"
# Folders shared with other packages may stay; nothing else may.
while read -r path; do
  [ -e "$path" ] || continue
  [ -d "$path" ] && dpkg -S "$path" >/dev/null 2>&1 && continue
  fail "left behind after purge: $path"
done <"$work/files"

echo "== the arm64 package's program under qemu-aarch64"
dpkg-deb -x "$deb_arm64" "$work/root-arm64"
# The check starts the program by its name; qemu runs it with the loader and libraries of the
# multiarch archive (no -L).
mkdir "$work/bin-arm64"
printf '#!/bin/bash\nexec qemu-aarch64 %q "$@"\n' "$work/root-arm64/usr/bin/$name" \
  >"$work/bin-arm64/$name"
chmod +x "$work/bin-arm64/$name"
tests/window/qt/atspi_check.sh "$work/bin-arm64/$name" || fail "the arm64 program (status $?)"

echo "== the Windows installers under Wine"
export WINEPREFIX=$work/wine
. scripts/wine-prefix.sh
prepare_wine_prefix
x86_64-w64-mingw32-g++-posix -std=c++20 -municode -static -O2 tests/packages/read_window.cpp \
  -o "$work/read_window.exe"
# Starts the program from SHORTCUT, types the worked example and reads the result.
start_and_compute() {
  wine start /unix "$1" >"$work/start.log" 2>&1
  local window
  # The name is matched as a regular expression: its first words are enough.
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption%% (*}" | head -n1) ||
    fail "the shortcut started no window"
  xdotool windowfocus --sync "$window"
  xdotool type --delay 50 1000
  xdotool key Tab
  xdotool type --delay 50 48
  xdotool key Tab
  xdotool type --delay 50 50
  xdotool key Tab space
  sleep 1
  wine "$work/read_window.exe" "$(winepath -w "$work/texts")" >"$work/read.log" 2>&1 ||
    fail "the window's texts could not be read"
  # Windows programs end their lines with CR LF.
  tr -d '\r' <"$work/texts" | grep -qx 134 || fail "no 134 in the window: $(tr '\n' '|' <"$work/texts")"
  echo "the window from the shortcut shows 134"
}
snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort); }
for msi in "$top"/dist/*.msi; do
  echo "-- $(basename "$msi")"
  snapshot >"$work/before"
  wine msiexec /i "$msi" /qn >"$work/msiexec.log" 2>&1 || fail "msiexec /i $msi"
  shortcut=$(find "$WINEPREFIX/drive_c" -name "$caption.lnk" | head -n1)
  [ -n "$shortcut" ] || fail "no Start-menu shortcut named $caption"
  [ -f "$(dirname "$(find "$WINEPREFIX/drive_c" -path '*/BattleStats/Project1.exe')")/README.txt" ] ||
    fail "no program and read-me in Program Files"
  if [[ "$msi" == *-x86.msi ]]; then
    echo "installed; the 32-bit program is not started"
  else
    start_and_compute "$shortcut"
  fi
  wineserver -k || true
  wine msiexec /x "$msi" /qn >"$work/msiexec.log" 2>&1 || fail "msiexec /x $msi"
  wineserver -w
  snapshot >"$work/after"
  left=$(comm -13 "$work/before" "$work/after")
  [ -z "$left" ] || fail "left behind after uninstall: $left"
done
echo "all packages checked"
