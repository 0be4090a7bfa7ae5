# shellcheck shell=bash
# Sourced by the benchmark scripts: a private X server with a window manager
# and a session bus, as on a desktop, and the /proc figures the benchmarks read.
#
#   session_start WIDTH HEIGHT   starts Xvfb, openbox and a session bus, exports
#                                DISPLAY and DBUS_SESSION_BUS_ADDRESS
#   session_stop                 ends them and removes the session's files
#   SESSION_DIR                  a private directory for the session's files
#   XVFB_PID                     the X server, for its own CPU figures
#   wait_window PID W H SECONDS  prints "X Y" of a window of PID that is W x H

SESSION_DIR=""
XVFB_PID=""
OPENBOX_PID=""
BUS_PID=""

# Polls a command until it succeeds, for at most $1 seconds.
poll_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.02
    done
}

bus_written() {
    [ -s "$SESSION_DIR/bus" ] || ! kill -0 "$BUS_PID" 2>/dev/null
}

display_written() {
    [ -s "$SESSION_DIR/display" ] || ! kill -0 "$XVFB_PID" 2>/dev/null
}

# On a busy machine openbox now and then never gets ready (holding the server
# grabbed, so that no other client is served): a session is then started anew.
session_start() {
    local attempt
    for attempt in 1 2 3; do
        if session_start_once "$@"; then
            return 0
        fi
        session_stop
        echo "session: start $attempt failed" >&2
    done
    return 1
}

session_start_once() {
    local width=$1 height=$2
    SESSION_DIR=$(mktemp -d /tmp/vexo-bench.XXXXXX)
    mkdir -m 700 "$SESSION_DIR/runtime"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp \
        3>"$SESSION_DIR/display" 2>"$SESSION_DIR/xvfb.log" &
    XVFB_PID=$!
    if ! poll_until 30 display_written || [ ! -s "$SESSION_DIR/display" ]; then
        echo "session: Xvfb did not start:" >&2
        cat "$SESSION_DIR/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$SESSION_DIR/display")"
    export DISPLAY
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM
    # Without a session bus, libdbus's attempt to start one for Qt leaks a
    # buffer that LeakSanitizer reports at the exit of any Qt program.
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$SESSION_DIR/bus-socket" \
        --print-address=4 4>"$SESSION_DIR/bus" 2>"$SESSION_DIR/bus.log" &
    BUS_PID=$!
    if ! poll_until 30 bus_written || [ ! -s "$SESSION_DIR/bus" ]; then
        echo "session: dbus-daemon did not start:" >&2
        cat "$SESSION_DIR/bus.log" >&2
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$SESSION_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # openbox owns the screen some time before it handles map requests; its
    # start-up command runs once it is ready and marks the root window.
    openbox --sm-disable --startup "xprop -root -f VEXO_WM_READY 8s -set VEXO_WM_READY 1" \
        >"$SESSION_DIR/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    if ! poll_until 30 wm_ready; then
        echo "session: openbox did not start:" >&2
        cat "$SESSION_DIR/openbox.log" >&2
        return 1
    fi
}

wm_ready() {
    timeout 2 xprop -root VEXO_WM_READY 2>/dev/null | grep -q '"1"'
}

session_stop() {
    local pid
    for pid in "$OPENBOX_PID" "$BUS_PID" "$XVFB_PID"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    OPENBOX_PID=""
    BUS_PID=""
    XVFB_PID=""
    if [ -n "$SESSION_DIR" ]; then
        rm -rf "$SESSION_DIR"
        SESSION_DIR=""
    fi
}

# "X Y" of a mapped top-level window of process $1 (its _NET_WM_PID) that is
# $2 x $3 pixels, as the window manager lists it; fails when there is none.
window_of() {
    wmctrl -l -p -G 2>/dev/null | awk -v pid="$1" -v w="$2" -v h="$3" '
        $3 == pid && $6 == w && $7 == h { print $4, $5; found = 1; exit }
        END { exit !found }'
}

# Polls window_of $1 $2 $3 for at most $4 seconds; prints what it found.
wait_window() {
    local deadline=$((SECONDS + $4))
    until window_of "$1" "$2" "$3"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.02
    done
}

# Every mapped top-level window of process $1, as "WxH+X+Y" words.
program_windows() {
    wmctrl -l -p -G 2>/dev/null | awk -v pid="$1" '
        $3 == pid { printf "%s%sx%s+%s+%s", (n++ ? " " : ""), $6, $7, $4, $5 } END { print "" }'
}

# CPU time of every thread of a process, in nanoseconds, from the scheduler's
# own accounting (finer than the clock ticks of its stat).
cpu_ns() {
    awk '{ n += $1 } END { printf "%d\n", n }' /proc/"$1"/task/*/schedstat
}

# Voluntary plus involuntary context switches of every thread of a process:
# each one is a wake-up of that thread or a preemption of it.
context_switches() {
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }' \
        /proc/"$1"/task/*/status
}

# One "Name: N kB" figure of /proc/<pid>/status.
status_kb() {
    awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

# The median of the numbers given as arguments.
median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
