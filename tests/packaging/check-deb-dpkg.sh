#!/usr/bin/env bash
# Installs the package with dpkg and removes it again, checking that the
# program in /usr/bin and the menu entry come and go with it. This changes the
# machine, so it runs only as root with CI=true (a throw-away CI machine);
# anywhere else it is skipped (exit code 77).
# Usage: check-deb-dpkg.sh <package dir> <program name> <application id>
# (the package is named as the program)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
. "$here/deb-file.sh"

name=$2 app_id=$3
if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    note "skipped: dpkg -i and -r run only as root with CI=true"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed$'; then
    note "skipped: $name is already installed here, and this check would remove it"
    exit 77
fi
need_tool dpkg dpkg
deb_file "$1" "$name"

installed=("/usr/bin/$name" "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml")

# Removing is attempted whatever happens, so a failed check leaves no package.
trap 'dpkg -r "$name" >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" || fail "dpkg -i $(basename "$deb") failed"
dpkg-query -W -f='${Status}\n' "$name" | grep -qx 'install ok installed' ||
    fail "$name is not fully installed: $(dpkg-query -W -f='${Status}' "$name")"
for path in "${installed[@]}"; do
    [ -e "$path" ] || fail "$path is missing after dpkg -i"
done
[ -x "/usr/bin/$name" ] || fail "/usr/bin/$name is not executable"

dpkg -r "$name" || fail "dpkg -r $name failed"
trap - EXIT
for path in "${installed[@]}"; do
    [ ! -e "$path" ] || fail "$path is still there after dpkg -r"
done
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed$'; then
    fail "dpkg still lists $name as installed after dpkg -r"
fi
note "dpkg -i and -r install and remove $(basename "$deb") cleanly"
