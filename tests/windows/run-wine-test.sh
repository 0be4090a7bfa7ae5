#!/usr/bin/env bash
# Builds vexo-des.exe and its Windows Installer package from this tree with the
# cross-built Qt that scripts/windows-build keeps in its cache, then runs the
# wine test on them.
# Without that Qt (built once, by scripts/test too: 8 minutes on 15 cores, 12
# to 21 on two) or without wine, says why and exits 77, which ctest reports as skipped.
#   run-wine-test.sh TEST_PROGRAM WORK_DIR PROGRAM_NAME
# (PROGRAM_NAME: the program's, which its .exe, package and WiX source carry)
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
test_program=$1
work=$2
name=$3

skip() {
    echo "SKIP: $*"
    exit 77
}

if ! qt=$("$top/scripts/windows-build" --qt-prefix 2>/dev/null); then
    skip "no cross-built Qt for Windows in the cache: run scripts/windows-build once to build it"
fi
for tool in wine wixl msiinfo; do
    command -v $tool >/dev/null 2>&1 || skip "$tool is not installed: scripts/windows-build installs it"
done

mkdir -p "$work"
echo "run-wine-test: building $name.exe and its package with the Qt in $qt"
if ! built=$("$top/scripts/windows-build" --build-dir "$work/build" 2>"$work/windows-build.log"); then
    cat "$work/windows-build.log"
    echo "FAIL: $name.exe or its package does not build"
    exit 1
fi
exe=$(sed -n 1p <<<"$built")
msi=$(sed -n 2p <<<"$built")
# The generated WiX source the package was built from: the test builds other
# versions' packages from it.
wxs="$work/build/packaging/$name.wxs"

# What wine's X windows cannot tell (owners, extended styles, the foreground
# window) a small Win32 program reads from inside.
probe="$work/win32-probe.exe"
if ! x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -o "$probe" \
    "$top/tests/windows/win32-probe.c"; then
    echo "FAIL: win32-probe.exe does not build"
    exit 1
fi
# Another program's full-screen window, for the panels to stay above.
fullscreen="$work/win32-fullscreen.exe"
if ! x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -mwindows -o "$fullscreen" \
    "$top/tests/windows/win32-fullscreen.c"; then
    echo "FAIL: win32-fullscreen.exe does not build"
    exit 1
fi

# A prefix of the test's own, made once: its first start takes a quarter of a
# minute. No Mono or Gecko: a Qt program needs neither, and wine would offer
# to download them. No winemenubuilder either: it would copy the Start menu's
# shortcuts into the desktop's menus of the user running the test; the
# registry's override also holds for wine's services, which msiexec's
# installs run in.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
# Whatever wine's own set-up still writes for the desktop's menus goes into
# the test's folder, not the home of the user running it.
export XDG_DATA_HOME="$work/xdg/data" XDG_CONFIG_HOME="$work/xdg/config"
# The program's folder is "Vexo - Dés": wine reads the paths it is given in
# the locale's character set.
export LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "run-wine-test: making the wine prefix $WINEPREFIX"
    DISPLAY= wine wineboot --init >/dev/null 2>&1
    DISPLAY= wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d "" /f \
        >/dev/null 2>&1
    wineserver -w
fi
# What an earlier run that stopped half way left: the package installed, the
# screen's scale changed.
for package in "$work/$name"-*-x64.msi "$msi"; do
    if [ -f "$package" ]; then DISPLAY= wine msiexec /x "$package" /qn >/dev/null 2>&1; fi
done
DISPLAY= wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
# The test's programs must not join the wine server of these: its desktop,
# started without a display, would show them nowhere.
wineserver -w

cd "$work" || exit 1
VEXO_WINDOWS_EXE="$exe" VEXO_WINDOWS_MSI="$msi" VEXO_WINDOWS_WXS="$wxs" VEXO_WIN32_PROBE="$probe" \
    VEXO_WIN32_FULLSCREEN="$fullscreen" \
    "$test_program"
status=$?
# wine's server outlives the program by a few seconds; the next run must not
# meet the one of this run.
wineserver -k 2>/dev/null
exit $status
