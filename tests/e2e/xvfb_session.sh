# Shell helpers of the end-to-end tests that run a program under Xvfb; source this file before
# the script does anything but read its arguments (it may start the script again), then call
# e2e_session NAME. Every wait is bounded.

# A test runs as the leader of a process group of its own, so that its session can end
# everything it started: started inside another's group (as ctest starts it), the script starts
# again, the same process, in a new one.
if [ -z "${E2E_OWN_GROUP:-}" ] && [ "$(ps -o pgid= -p $$ | tr -d ' ')" != "$$" ]; then
    E2E_OWN_GROUP=1 exec setsid /bin/sh "$0" "$@"
fi

# The session's reaper, started apart in a session of its own: waits until the script asks for
# the end (USR1) or is gone, killed at a time-out say; then ends every process of the script's
# group but the script itself, TERM first and KILL after three seconds, and removes the folders.
# Arguments: SCRIPT_PID FOLDER...
e2e_reaper='
script=$1
shift
ending=
trap "ending=1" USR1
trap "" HUP INT TERM
while [ -z "$ending" ] && kill -0 "$script" 2>/dev/null; do
    sleep 0.2
done
members() {
    ps -e -o pid= -o pgid= -o stat= |
        awk -v g="$script" "\$2 == g && \$1 != g && \$3 !~ /^Z/ { print \$1 }"
}
left=$(members)
if [ -n "$left" ]; then
    kill -TERM $left 2>/dev/null
    n=30
    while [ "$n" -gt 0 ] && [ -n "$(members)" ]; do
        sleep 0.1
        n=$((n - 1))
    done
    left=$(members)
    [ -z "$left" ] || kill -KILL $left 2>/dev/null
fi
# A server killed leaves its lock and socket behind.
for dir in "$@"; do
    n=$(cat "$dir/xvfb.display" 2>/dev/null) || continue
    owner=$(tr -d " " <"/tmp/.X$n-lock" 2>/dev/null) || continue
    case $(ps -o stat= -p "$owner") in
    "" | Z*) rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n" ;;
    esac
done
rm -rf "$@"
'

# e2e_session NAME: the session of the test NAME. Makes its work folder, $work, and sets one
# trap: when the script ends, fails or is interrupted, and also when it is killed, every process
# it started is ended and its folders are removed. Keeps the script's exit status.
e2e_session() {
    e2e_name=$1
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || {
        echo "$1: cannot make a work folder" >&2
        exit 1
    }
    # No child of the script, so that killing the script's tree (ctest does at a time-out) leaves
    # it to do its work.
    e2e_reaper_pid=$(setsid /bin/sh -c "$e2e_reaper" e2e_reaper "$$" "$work" \
        </dev/null >/dev/null 2>&1 & echo $!)
    trap e2e_end EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# e2e_end_session: ends every process the session started and removes its folders, now.
e2e_end_session() {
    if [ -n "${e2e_reaper_pid:-}" ]; then
        kill -USR1 "$e2e_reaper_pid" 2>/dev/null
        # The work folder goes last.
        e2e_reaped() {
            [ ! -e "$work" ]
        }
        e2e_wait_until 100 e2e_reaped
        e2e_reaper_pid=
    fi
}

# e2e_end: the EXIT trap of e2e_session.
e2e_end() {
    e2e_status=$?
    trap - EXIT
    trap '' HUP INT TERM
    e2e_end_session
    exit $e2e_status
}

# e2e_require NAME TOOL...: fails when a tool is missing.
e2e_require() {
    name=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$name: $tool is missing (make setup installs it)" >&2
            exit 1
        fi
    done
}

# e2e_wait_until TENTHS COMMAND...: runs COMMAND every 0.1 s until it succeeds, at most TENTHS
# times.
e2e_wait_until() {
    e2e_wait_left=$1
    shift
    while [ "$e2e_wait_left" -gt 0 ]; do
        if "$@"; then
            return 0
        fi
        e2e_wait_left=$((e2e_wait_left - 1))
        sleep 0.1
    done
    return 1
}

# e2e_start_xvfb WORKDIR: starts Xvfb on a free display (its number in WORKDIR/xvfb.display)
# with its screen kept in WORKDIR/Xvfb_screen0, waits until it answers and exports DISPLAY. Sets
# xvfb_pid. Returns non-zero when it does not start. Tests start servers at the same time: each
# tries displays from a number of its own and keeps one only when its own server holds the
# display's lock. (Of two servers started on one display the later one may wait seconds before
# it gives up, while the other one already answers on the display.)
e2e_start_xvfb() {
    e2e_xvfb_dir=$1
    e2e_display=$(($$ % 400 + 100))
    e2e_tries=0
    while [ "$e2e_tries" -lt 20 ]; do
        if [ ! -e "/tmp/.X$e2e_display-lock" ] && [ ! -e "/tmp/.X11-unix/X$e2e_display" ]; then
            # No reset when the last client leaves: a client connecting meanwhile is refused.
            Xvfb ":$e2e_display" -screen 0 1280x1024x24 -nolisten tcp -noreset \
                -fbdir "$e2e_xvfb_dir" >"$e2e_xvfb_dir/xvfb.log" 2>&1 &
            xvfb_pid=$!
            echo "$e2e_display" >"$e2e_xvfb_dir/xvfb.display"
            DISPLAY=":$e2e_display"
            export DISPLAY
            if e2e_wait_until 100 e2e_xvfb_settled && kill -0 "$xvfb_pid" 2>/dev/null &&
                [ "$(e2e_xvfb_holder)" = "$xvfb_pid" ]; then
                return 0
            fi
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
            xvfb_pid=
        fi
        e2e_display=$((e2e_display + 1))
        e2e_tries=$((e2e_tries + 1))
    done
    return 1
}
# The process named by the lock of the display e2e_start_xvfb tries.
e2e_xvfb_holder() {
    tr -d ' \n' 2>/dev/null <"/tmp/.X$e2e_display-lock"
}
# Done waiting for the server started: it answers and holds the lock, or it lost the display.
e2e_xvfb_settled() {
    kill -0 "$xvfb_pid" 2>/dev/null || return 0
    e2e_holder=$(e2e_xvfb_holder)
    [ -n "$e2e_holder" ] && [ "$e2e_holder" != "$xvfb_pid" ] && return 0
    [ "$e2e_holder" = "$xvfb_pid" ] && timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}

# e2e_pixel FILE X Y: the colour at X Y of a PNG or an X window dump, as "r g b".
e2e_pixel() {
    python3 "$(dirname "$0")/pixel.py" "$@" 2>/dev/null
}
