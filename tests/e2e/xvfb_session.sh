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
# non-zero when it does not start.
e2e_start_xvfb() {
    dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$dir" 3>"$dir/display" \
        >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    e2e_xvfb_ready() {
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        [ -s "$dir/display" ] &&
            DISPLAY=":$(cat "$dir/display")" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
    }
    e2e_wait_until 100 e2e_xvfb_ready || return 1
    DISPLAY=":$(cat "$dir/display")"
    export DISPLAY
}

# e2e_pixel FILE X Y: the colour at X Y of a PNG or an X window dump, as "r g b".
e2e_pixel() {
    python3 "$(dirname "$0")/pixel.py" "$@" 2>/dev/null
}
