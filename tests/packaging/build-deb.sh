#!/usr/bin/env bash
# Builds the Debian package with cpack from the binary already built, into a
# folder of the build tree that the other package checks read.
# Usage: build-deb.sh <build dir> <output dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$1 out=$2

need_tool cpack cmake
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
need_tool file file

fresh_dir "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack could not build the package"; }

mapfile -t debs < <(find "$out" -maxdepth 1 -name '*.deb')
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages in $out, expected one"
dpkg-deb --info "${debs[0]}" >/dev/null || fail "${debs[0]} is not a readable package"
note "built ${debs[0]} ($(stat -c %s "${debs[0]}") bytes)"
