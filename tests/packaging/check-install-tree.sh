#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install` would for a
# user, and checks what lands there: the file list, the icon sizes, and the
# desktop entry and the metainfo as the desktop and software centres read them.
# Usage: check-install-tree.sh <build dir> <scratch dir> <application id> <program name>
#        [<language>...]
# (the languages the program is translated into: the desktop entry and the
# metainfo speak each of them too; English is their untagged text)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$1 work=$2 app_id=$3 name=$4
shift 4
languages=("$@")

need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool file file
need_tool groff groff-base

fresh_dir "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install $build failed"; }

(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/found.txt"
LC_ALL=C sort "$here/installed-files.txt" >"$work/expected.txt"
same_lines "the installed files" "$work/expected.txt" "$work/found.txt"

[ -x "$prefix/bin/$name" ] || fail "bin/$name is not executable"

for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

# Hints are advice; errors and warnings are faults.
if ! desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 ||
    grep -Eq '(error|warning):' "$work/desktop.log"; then
    cat "$work/desktop.log" >&2
    fail "desktop-file-validate rejects $desktop"
fi
for line in 'Name=Vexo - Dés' 'Comment[fr]=Des petits dés pour le Vexo...' "Icon=$app_id" \
    "Exec=$name" 'Type=Application' 'StartupNotify=true' "StartupWMClass=$name"; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks the line '$line'"
done
grep -qx 'Categories=\(.*;\)\?Education;.*' "$desktop" || fail "$desktop is not in the Education category"
grep -qx 'Comment=.\+' "$desktop" || fail "$desktop has no English comment"
for language in "${languages[@]}"; do
    [ "$language" != en ] || continue
    for key in GenericName Comment Keywords; do
        grep -qx "$key\[$language\]=.\+" "$desktop" || fail "$desktop has no $key[$language]"
    done
done

# Pedantic notes are advice; errors and warnings are faults.
if ! appstreamcli validate --no-net --no-color "$metainfo" >"$work/metainfo.log" 2>&1 ||
    grep -Eq '^[EW]: ' "$work/metainfo.log"; then
    cat "$work/metainfo.log" >&2
    fail "appstreamcli rejects $metainfo"
fi
# The tree check sees the metainfo together with the desktop entry it launches.
if ! appstreamcli validate-tree --no-net --no-color "$work" >"$work/tree.log" 2>&1 ||
    grep -Eq '^[EW]: ' "$work/tree.log"; then
    cat "$work/tree.log" >&2
    fail "appstreamcli rejects the installed tree"
fi
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not launch $app_id.desktop"
for language in "${languages[@]}"; do
    [ "$language" != en ] || continue
    grep -qF "<summary xml:lang=\"$language\">" "$metainfo" || fail "$metainfo has no summary in $language"
    [ "$(grep -cF "<p xml:lang=\"$language\">" "$metainfo")" -eq 2 ] ||
        fail "$metainfo does not describe the program in $language in two paragraphs"
done

# The manual page: groff reads it without a warning, and it describes every
# option the program's own --help lists.
manual=$prefix/share/man/man1/$name.1.gz
gzip -dc "$manual" | groff -man -ww -z -Tutf8 >"$work/manual.log" 2>&1 || true
[ ! -s "$work/manual.log" ] || { cat "$work/manual.log" >&2; fail "groff warns about $manual"; }
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
version=$(without_display "$prefix/bin/$name" --version) ||
    fail "$name --version failed without a display"
gzip -dc "$manual" | grep -qF "\"$version\"" || fail "$manual is not of $version"
without_display "$prefix/bin/$name" --help >"$work/help.txt" ||
    fail "$name --help failed without a display"
grep -o -- '--[a-z]\+' "$work/help.txt" | sort -u >"$work/options.txt"
[ -s "$work/options.txt" ] || fail "$name --help lists no option"
while read -r option; do
    gzip -dc "$manual" | grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" ||
        fail "$manual does not describe $option, which $name --help lists"
done <"$work/options.txt"

note "installed tree, desktop entry, metainfo and manual page are valid"
