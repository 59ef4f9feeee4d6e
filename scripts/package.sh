#!/usr/bin/env bash
# Builds everything a user downloads into dist/: the Debian packages for amd64 and arm64,
# Project1.exe for 64-bit and 32-bit Windows as a zip with its read-me and as an MSI installer, and
# SHA256SUMS.
# Installs what it needs first. The same commit gives the same bytes in any folder: times come
# from the commit (SOURCE_DATE_EPOCH), the build folder is mapped out of the binaries, archive
# members are sorted and the installers' identifiers are fixed.
# Each package builds in a folder of its own, build-package-*/, made anew.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")/..
top=$(readlink -f "$top")
cd "$top"
scripts/install-deps.sh program package package-arm64

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC LC_ALL=C.UTF-8
source_date=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
# The MSI tools write the current time into what they make.
at_commit_time() { faketime -f "@$source_date" "$@"; }
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=battlestats
title='Розрахунок статистики (Расчет статистики)'
publisher='BattleStats maintainers'
dist=$top/dist
rm -rf "$dist"
mkdir -p "$dist"
# Every build starts afresh: generated sources carry the commit's time (Qt's resource compiler
# writes it into the program), and an older build's would stay.
rm -rf build-package-amd64 build-package-arm64 build-package-windows-*

# The folders the compilers see are named in no output.
prefix_map="-ffile-prefix-map=$top=."

# The Debian packages: Debian's hardening flags, without debug information (the executables are
# stripped anyway); arm64 cross-built against the multiarch archive's arm64 libraries, so that
# dpkg-shlibdeps reads its dependencies from them.
cxxflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags \
  --get CXXFLAGS)
cppflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
for arch in amd64 arm64; do
  build=build-package-$arch
  toolchain=()
  [ "$arch" = amd64 ] ||
    toolchain=(--toolchain "$top/cmake/toolchains/aarch64-linux-gnu-multiarch.cmake")
  cmake -S . -B "$build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cppflags $cxxflags $prefix_map" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
  cmake --build "$build" -j"$(nproc)"
  (cd "$build" && cpack -G DEB)
  cp "$build/${name}_${version}_$arch.deb" "$dist/"
done

# Windows: the program with its read-me, zipped and as an installer.
for arch in x86_64 i686; do
  build=build-package-windows-$arch
  cmake -S . -B "$build" --toolchain "$top/cmake/toolchains/$arch-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="$prefix_map"
  cmake --build "$build" -j"$(nproc)" --target Project1
  if [ "$arch" = x86_64 ]; then
    msi_arch=x64 template=x64
  else
    msi_arch=x86 template=Intel
  fi
  stage=$build/stage
  rm -rf "$stage"
  mkdir -p "$stage"
  # The build writes the read-me and the carried face's licence for Notepad.
  cp "$build/app/Project1.exe" "$build/README.txt" "$build/Z003-LICENSE.txt" \
    app/icon/mainicon.ico "$stage/"
  touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
  # Only the members' modification times (-X leaves out access times and owners), in order.
  (cd "$stage" && zip -q -X -D "$dist/$name-$version-windows-$msi_arch.zip" Project1.exe README.txt \
    Z003-LICENSE.txt)
  # wixl writes a random revision code into the summary information: it is set again to the
  # package code the description names.
  msi=$dist/$name-$version-$msi_arch.msi
  (cd "$stage" && at_commit_time wixl -a "$msi_arch" "$top/$build/battlestats.wxs" -o "$msi")
  # wixl drops the text its string pool's code page cannot hold, the Cyrillic names: the pool
  # is given the Cyrillic code page and the names the list of programs and the Start menu show
  # are written again.
  printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
  at_commit_time msibuild "$msi" -i "$stage/_ForceCodepage.idt"
  at_commit_time msibuild "$msi" -q "UPDATE Property SET Value='$title' WHERE Property='ProductName'" \
    -q "UPDATE Shortcut SET Name='$title' WHERE Shortcut='StartMenuShortcut'"
  package_code=$(sed -n 's/.*<Package Id="\([^"]*\)".*/\1/p' "$build/battlestats.wxs")
  at_commit_time msibuild "$msi" -s "$title" "$publisher" "$template;1058" "{$package_code}"
done

(cd "$dist" && sha256sum -- * >SHA256SUMS)
echo "wrote $dist:"
cat "$dist/SHA256SUMS"
