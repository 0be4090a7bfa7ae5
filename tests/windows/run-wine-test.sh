#!/usr/bin/env bash
# Builds vexo-des.exe from this tree with the cross-built Qt that
# scripts/windows-build keeps in its cache, then runs the wine test on it.
# Without that Qt (built once: a quarter of an hour on 16 cores, far longer on
# two) or without wine, says why and exits 77, which ctest reports as skipped.
#   run-wine-test.sh TEST_PROGRAM WORK_DIR
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
test_program=$1
work=$2

skip() {
    echo "SKIP: $*"
    exit 77
}

if ! qt=$("$top/scripts/windows-build" --qt-prefix 2>/dev/null); then
    skip "no cross-built Qt for Windows in the cache: run scripts/windows-build once to build it"
fi
command -v wine >/dev/null 2>&1 || skip "wine is not installed: scripts/windows-build installs it"

mkdir -p "$work"
echo "run-wine-test: building vexo-des.exe with the Qt in $qt"
if ! exe=$("$top/scripts/windows-build" --build-dir "$work/build" 2>"$work/windows-build.log"); then
    cat "$work/windows-build.log"
    echo "FAIL: vexo-des.exe does not build"
    exit 1
fi

# What wine's X windows cannot tell (owners, extended styles, the foreground
# window) a small Win32 program reads from inside.
probe="$work/win32-probe.exe"
if ! x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -Werror -o "$probe" \
    "$top/tests/windows/win32-probe.c"; then
    echo "FAIL: win32-probe.exe does not build"
    exit 1
fi

# A prefix of the test's own, made once: its first start takes a quarter of a
# minute. No Mono or Gecko: a Qt program needs neither, and wine would offer
# to download them.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "run-wine-test: making the wine prefix $WINEPREFIX"
    DISPLAY= wine wineboot --init >/dev/null 2>&1
    wineserver -w
fi

cd "$work" || exit 1
VEXO_WINDOWS_EXE="$exe" VEXO_WIN32_PROBE="$probe" "$test_program"
status=$?
# wine's server outlives the program by a few seconds; the next run must not
# meet the one of this run.
wineserver -k 2>/dev/null
exit $status
