#!/usr/bin/env bash
# Extracts the package into a scratch root and starts the program there the way
# the menu does, with the Exec command of its desktop entry, on a private X
# server with a window manager. Passes when the window is mapped, the program is
# still running two seconds later, and it exits with code 0 once the window
# manager asks the window to close.
# Usage: check-deb-starts.sh <package dir> <scratch dir> <application id> <program name>
# (the package is named as the program)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
. "$here/deb-file.sh"
need_tool dpkg-deb dpkg
need_tool Xvfb xvfb
need_tool openbox openbox
need_tool xdotool xdotool
need_tool wmctrl wmctrl
work=$2 app_id=$3 name=$4
deb_file "$1" "$name"
fresh_dir "$work"
dpkg-deb --extract "$deb" "$work/root"

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# A home of its own, so neither the program nor openbox reads or writes the
# user's settings.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

# Each fifo is opened for reading and writing here, so opening it never blocks
# and `read -t` alone bounds the wait, even when the writer never comes.
mkfifo "$work/display.fifo" "$work/wm.fifo"
exec 4<>"$work/display.fifo" 5<>"$work/wm.fifo"

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display.fifo" 4>&- 5>&- \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 number <&4 ||
    { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$number

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo ready >$work/wm.fifo'" >"$work/openbox.log" 2>&1 4>&- 5>&- &
pids+=($!)
read -r -t 30 _ <&5 || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

desktop=$work/root/usr/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$exec_line" ] || fail "$desktop has no Exec line"
# The menu looks the command up on PATH; here the extracted root's comes first.
read -r -a command <<<"$exec_line"
PATH=$work/root/usr/bin:$PATH QT_QPA_PLATFORM=xcb "${command[@]}" >"$work/program.log" 2>&1 4>&- 5>&- &
program=$!
pids+=("$program")

show_log() { cat "$work/program.log" >&2; }
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" --name 'Vexo' | head -n 1) ||
    { show_log; fail "no window of '$exec_line' was mapped within 30 s"; }
note "window $window mapped: $(xdotool getwindowname "$window")"

# Still alive two seconds after its window showed.
if timeout 2 tail --pid="$program" -f /dev/null; then
    show_log
    fail "'$exec_line' ended within two seconds of showing its window"
fi

wmctrl -i -c "$window" || fail "wmctrl could not ask window $window to close"
timeout 30 tail --pid="$program" -f /dev/null || { show_log; fail "the program did not end after its window was closed"; }
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || { show_log; fail "the program exited with code $status"; }
note "'$exec_line' from $(basename "$deb") started, ran and closed with code 0"
