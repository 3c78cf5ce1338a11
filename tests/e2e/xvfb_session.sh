# Shell helpers of the end-to-end tests that run a program under Xvfb; source this file.
# Every wait is bounded.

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
    n=$1
    shift
    while [ "$n" -gt 0 ]; do
        if "$@"; then
            return 0
        fi
        n=$((n - 1))
        sleep 0.1
    done
    return 1
}

# e2e_start_xvfb WORKDIR: starts Xvfb on a free display with its screen kept in
# WORKDIR/Xvfb_screen0, waits until it answers and exports DISPLAY. Sets xvfb_pid. Returns
# non-zero when it does not start. Tests start servers at the same time: each tries displays
# from a number of its own and keeps one only when its server alone holds it.
e2e_start_xvfb() {
    dir=$1
    n=$(($$ % 400 + 100))
    tries=0
    while [ "$tries" -lt 20 ]; do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -fbdir "$dir" >"$dir/xvfb.log" 2>&1 &
            xvfb_pid=$!
            DISPLAY=":$n"
            export DISPLAY
            e2e_xvfb_ready() {
                kill -0 "$xvfb_pid" 2>/dev/null &&
                    timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
            }
            if e2e_wait_until 100 e2e_xvfb_ready && sleep 0.3 &&
                kill -0 "$xvfb_pid" 2>/dev/null &&
                ! grep -qi "already running\|already active" "$dir/xvfb.log"; then
                return 0
            fi
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
            xvfb_pid=
        fi
        n=$((n + 1))
        tries=$((tries + 1))
    done
    return 1
}

# e2e_pixel FILE X Y: the colour at X Y of a PNG or an X window dump, as "r g b".
e2e_pixel() {
    python3 "$(dirname "$0")/pixel.py" "$@" 2>/dev/null
}
