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
# - the Windows zips and installed programs: a read-me with a byte-order mark, Windows line ends
#   and Ukrainian and Russian before English, the face's licence, a manifest declaring DPI
#   awareness;
# - the MSIs under Wine, x86 then x64 and the reverse: the second replaces the first, leaving one
#   entry in the list of programs and one Start-menu shortcut; the x64 shortcut starts the window,
#   where the same keys give 134 (read by another Windows program, as the system exposes the
#   controls), and msiexec /x leaves no entry, file or registry key of it. Debian's Wine here
#   runs 64-bit programs only (its 32-bit half needs the kernel's 32-bit support): the x86
#   program is installed and removed but not started.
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
# A folder of the program as handed out: a read-me every Notepad shows (byte-order mark, Windows
# line ends, Ukrainian and Russian before English) and a manifest that declares DPI awareness.
check_windows_folder() {
  local readme=$1/README.txt
  [ "$(head -c3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "$readme has no byte-order mark"
  ! grep -qv $'\r$' "$readme" || fail "$readme has lines without Windows line ends"
  local ukrainian russian english
  ukrainian=$(grep -n -m1 'Українською' "$readme" | cut -d: -f1)
  russian=$(grep -n -m1 'По-русски' "$readme" | cut -d: -f1)
  english=$(grep -n -m1 'In English' "$readme" | cut -d: -f1)
  [ -n "$ukrainian" ] && [ -n "$russian" ] && [ -n "$english" ] &&
    [ "$ukrainian" -lt "$russian" ] && [ "$russian" -lt "$english" ] ||
    fail "$readme is not Ukrainian, Russian, then English"
  [ -f "$1/Z003-LICENSE.txt" ] || fail "no licence of the carried face in $1"
  wrestool -x --raw --type=24 "$1/Project1.exe" >"$work/manifest.xml"
  grep -q '<dpiAware[^>]*>true</dpiAware>' "$work/manifest.xml" ||
    fail "$1/Project1.exe declares no DPI awareness"
}
for zip in "$top"/dist/*-windows-*.zip; do
  rm -rf "$work/zip"
  python3 -m zipfile -e "$zip" "$work/zip"
  check_windows_folder "$work/zip"
  echo "$(basename "$zip"): read-me and manifest checked"
done
# The entries of the list of installed programs that belong to the product, and its shortcuts.
product_code() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t\({[^}]*}\).*/\1/p'; }
codes=$(for msi in "$top"/dist/*.msi; do product_code "$msi"; done)
count_entries() {
  wine uninstaller --list >"$work/entries" 2>&1
  grep -cFf <(echo "$codes") "$work/entries" || true
}
count_shortcuts() { find "$WINEPREFIX/drive_c" -name "$caption.lnk" | wc -l; }
# The x86 and x64 installers replace each other, in either order: one entry, one shortcut, and
# after removal no file, shortcut or registry value.
for order in "x86 x64" "x64 x86"; do
  echo "-- the ${order% *} installer, then the ${order#* } one"
  snapshot >"$work/before"
  for arch in $order; do
    msi=$(echo "$top"/dist/*-"$arch".msi)
    wine msiexec /i "$msi" /qn >"$work/msiexec.log" 2>&1 || fail "msiexec /i $msi"
    wineserver -w
    [ "$(count_entries)" = 1 ] || fail "not one entry in the list of programs: $(cat "$work/entries")"
    grep -qF "$(product_code "$msi")" "$work/entries" || fail "the $arch installer left no entry"
    [ "$(count_shortcuts)" = 1 ] || fail "not one Start-menu shortcut named $caption"
    program=$(find "$WINEPREFIX/drive_c" -path '*/BattleStats/Project1.exe')
    [ "$(echo "$program" | wc -l)" = 1 ] || fail "not one program in Program Files: $program"
    check_windows_folder "$(dirname "$program")"
  done
  shortcut=$(find "$WINEPREFIX/drive_c" -name "$caption.lnk")
  if [ "$arch" = x86 ]; then
    echo "installed; the 32-bit program is not started"
  else
    start_and_compute "$shortcut"
  fi
  wineserver -k || true
  wine msiexec /x "$msi" /qn >"$work/msiexec.log" 2>&1 || fail "msiexec /x $msi"
  wineserver -w
  [ "$(count_entries)" = 0 ] || fail "an entry is left after removal: $(cat "$work/entries")"
  snapshot >"$work/after"
  left=$(comm -13 "$work/before" "$work/after")
  [ -z "$left" ] || fail "left behind after uninstall: $left"
  for key in 'HKLM\Software\BattleStats' 'HKLM\Software\Wow6432Node\BattleStats'; do
    ! wine reg query "$key" >"$work/reg.log" 2>&1 || fail "registry key left after uninstall: $key"
  done
done
echo "all packages checked"
