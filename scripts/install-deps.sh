#!/usr/bin/env bash
# Installs what the named purposes need and is not there yet: the Debian packages of each list in
# scripts/packages/, named without .txt (program, tests, cross-windows, ...; default program), and
# for the tests the locales they run in. Does nothing, and needs no root, when all is there.
# Usage: scripts/install-deps.sh [PURPOSE...]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(program)
# The comma locales the program's users have; the tests run the window in them too.
test_locales=(uk_UA.UTF-8 ru_RU.UTF-8)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

missing=()
for purpose in "${purposes[@]}"; do
  for package in $(grep -hv '^#' "$here/packages/$purpose.txt"); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
done
if [ ${#missing[@]} -gt 0 ]; then
  # Packages of another processor (name:arch) come from the multiarch archive, each at the
  # version of the host's own copy where there is one: both copies must match.
  host=$(dpkg --print-architecture)
  for i in "${!missing[@]}"; do
    package=${missing[$i]}
    [[ "$package" == *:* ]] || continue
    arch=${package#*:}
    dpkg --print-foreign-architectures | grep -qx "$arch" ||
      "${sudo[@]}" dpkg --add-architecture "$arch"
    dpkg-query -W -f='${Status}' "${package%%:*}:$host" 2>/dev/null | grep -q 'ok installed' ||
      continue
    missing[$i]=$package=$(dpkg-query -W -f='${Version}' "${package%%:*}:$host")
  done
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

[[ " ${purposes[*]} " == *" tests "* ]] || exit 0
# locale -a writes uk_UA.utf8 for uk_UA.UTF-8.
available=$(locale -a)
absent=()
for name in "${test_locales[@]}"; do
  grep -qix "${name%%.*}.utf8" <<<"$available" || absent+=("$name")
done
[ ${#absent[@]} -eq 0 ] && exit 0
echo "Generating locales: ${absent[*]}"
for name in "${absent[@]}"; do
  # locale-gen builds what /etc/locale.gen names, so each one is named there first.
  if grep -q "^# *$name UTF-8" /etc/locale.gen; then
    "${sudo[@]}" sed -i "s/^# *$name UTF-8/$name UTF-8/" /etc/locale.gen
  elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
    echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
"${sudo[@]}" locale-gen
