#!/usr/bin/env bash
# Checks the package's control fields and contents: its name, version and
# architecture, the dependencies dpkg-shlibdeps computed plus the fonts, the
# file list and its permissions, and a stripped program once extracted.
# Usage: check-deb-contents.sh <package dir> <scratch dir> <version> <program name>
# (the package is named as the program)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
. "$here/deb-file.sh"
need_tool dpkg-deb dpkg
need_tool file file
work=$2 version=$3 name=$4
deb_file "$1" "$name"
fresh_dir "$work"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "package architecture is '$(field Architecture)'"
[ "$(basename "$deb")" = "${name}_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package file is named $(basename "$deb")"

depends=$(field Depends)
note "Depends: $depends"
# One entry a line, without the version: "libqt6core6 (>= 6.4.0)" -> libqt6core6.
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' >"$work/depends.txt"
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation libc6; do
    grep -qx "$package" "$work/depends.txt" || fail "Depends lacks $package: $depends"
done
[ "$(field Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is '$(field Recommends)', not Qt's catalogues (qt6-translations-l10n)"
# dpkg-shlibdeps gives each library the least version the binary needs; a
# Qt library without one was written by hand.
for package in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -Eq "(^|, )$package \(>= [0-9.]+\)" <<<"$depends" ||
        fail "$package has no version in Depends, so dpkg-shlibdeps did not compute it: $depends"
done

dpkg-deb --contents "$deb" >"$work/contents.txt"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents.txt" |
    LC_ALL=C sort >"$work/found.txt"
LC_ALL=C sort "$here/installed-files.txt" >"$work/expected.txt"
same_lines "the package's files under /usr" "$work/expected.txt" "$work/found.txt"
# Nothing in a package may be writable by anyone but root, nor owned by a user.
awk '$1 ~ /^.....w|^........w/ || $2 != "root/root" { print }' "$work/contents.txt" >"$work/loose.txt"
[ ! -s "$work/loose.txt" ] || { cat "$work/loose.txt" >&2; fail "the package has loose ownership or permissions"; }

dpkg-deb --extract "$deb" "$work/root"
binary=$work/root/usr/bin/$name
file -b "$binary" | grep -q '^ELF ' ||
    fail "usr/bin/$name is not a program: $(file -b "$binary")"
file -b "$binary" | grep -q ', stripped' || fail "usr/bin/$name is not stripped: $(file -b "$binary")"

note "package $(basename "$deb"): control fields, files and program are as expected"
