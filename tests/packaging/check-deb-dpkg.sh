#!/usr/bin/env bash
# Installs the package with dpkg and removes it again, checking that
# /usr/bin/vexo-des and the menu entry come and go with it. This changes the
# machine, so it runs only as root with CI=true (a throw-away CI machine);
# anywhere else it is skipped (exit code 77).
# Usage: check-deb-dpkg.sh <package dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
. "$here/deb-file.sh"

if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    note "skipped: dpkg -i and -r run only as root with CI=true"
    exit 77
fi
if dpkg-query -W -f='${Status}' vexo-des 2>/dev/null | grep -q 'ok installed$'; then
    note "skipped: vexo-des is already installed here, and this check would remove it"
    exit 77
fi
need_tool dpkg dpkg
deb_file "$1"

installed=(/usr/bin/vexo-des /usr/share/applications/org.example.VexoDes.desktop
    /usr/share/metainfo/org.example.VexoDes.metainfo.xml)

# Removing is attempted whatever happens, so a failed check leaves no package.
trap 'dpkg -r vexo-des >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" || fail "dpkg -i $(basename "$deb") failed"
dpkg-query -W -f='${Status}\n' vexo-des | grep -qx 'install ok installed' ||
    fail "vexo-des is not fully installed: $(dpkg-query -W -f='${Status}' vexo-des)"
for path in "${installed[@]}"; do
    [ -e "$path" ] || fail "$path is missing after dpkg -i"
done
[ -x /usr/bin/vexo-des ] || fail "/usr/bin/vexo-des is not executable"

dpkg -r vexo-des || fail "dpkg -r vexo-des failed"
trap - EXIT
for path in "${installed[@]}"; do
    [ ! -e "$path" ] || fail "$path is still there after dpkg -r"
done
if dpkg-query -W -f='${Status}' vexo-des 2>/dev/null | grep -q 'ok installed$'; then
    fail "dpkg still lists vexo-des as installed after dpkg -r"
fi
note "dpkg -i and -r install and remove $(basename "$deb") cleanly"
