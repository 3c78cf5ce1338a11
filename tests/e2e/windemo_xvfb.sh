#!/bin/sh
# End-to-end test of the SDL2 back end: starts windemo under Xvfb, clicks its child window with
# xdotool, checks the clicked child's colour on the X screen itself (Xvfb keeps its screen in a
# window dump file) and in the PNG that windemo writes of its own screen, then asks the window to
# close as a window manager's close button does and expects windemo to end cleanly.
# Every wait is bounded; nothing here waits for ever.
# Usage: windemo_xvfb.sh path/to/windemo
set -u

demo=${1:?usage: windemo_xvfb.sh path/to/windemo}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool python3 timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "windemo_xvfb: $tool is missing (make setup installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "windemo_xvfb: $*" >&2
    for f in demo.out demo.err xvfb.log; do
        if [ -s "$work/$f" ]; then
            echo "--- $f" >&2
            cat "$work/$f" >&2
        fi
    done
    exit 1
}

# wait_until TENTHS COMMAND...: runs COMMAND every 0.1 s until it succeeds, at most TENTHS times.
wait_until() {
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

# The pixel colour at X Y of a picture file, as "r g b".
pixel() {
    python3 "$here/pixel.py" "$@" 2>/dev/null
}

# Xvfb picks a free display number itself and writes it to the file; -fbdir keeps its screen in
# the window dump file Xvfb_screen0.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$work" 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_ready() {
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    [ -s "$work/display" ] &&
        DISPLAY=":$(cat "$work/display")" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}
wait_until 100 xvfb_ready || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

snapshot="$work/screen.png"
SDL_AUDIODRIVER=dummy WINDEMO_SNAPSHOT="$snapshot" "$demo" >"$work/demo.out" 2>"$work/demo.err" &
demo_pid=$!

demo_running() {
    kill -0 "$demo_pid" 2>/dev/null
}
reported() {
    grep -q "$1" "$work/demo.out" || { demo_running || fail "windemo ended early"; return 1; }
}
wait_until 100 reported 'button at' || fail "windemo did not report its button"
set -- $(sed -n 's/^windemo: button at \([0-9]*\) \([0-9]*\) (screen \([0-9]*\) \([0-9]*\))$/\1 \2 \3 \4/p' \
    "$work/demo.out")
[ $# -eq 4 ] || fail "cannot read the button position"
bx=$1
by=$2
sx=$3
sy=$4

window=
find_window() {
    window=$(timeout 5 xdotool search --onlyvisible --name '^windemo$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_until 100 find_window || fail "no visible windemo window appeared"
sleep 0.3

# Click the child; where the pointer lands is the button's centre on the X screen.
timeout 5 xdotool mousemove --window "$window" "$bx" "$by" || fail "xdotool mousemove failed"
eval "$(timeout 5 xdotool getmouselocation --shell)"
px=$X
py=$Y
sleep 0.1
timeout 5 xdotool click --window "$window" 1 2>/dev/null || timeout 5 xdotool click 1 ||
    fail "xdotool click failed"
wait_until 100 reported 'clicked; snapshot .* written' || fail "windemo did not see the click"

# The X screen shows the button green once windemo has presented its screen. Xvfb draws the
# pointer into its screen: move it off the window first.
timeout 5 xdotool mousemove 1279 1023 || fail "xdotool mousemove failed"
green_on_x() {
    [ "$(pixel "$work/Xvfb_screen0" "$px" "$py")" = "0 160 0" ]
}
wait_until 50 green_on_x ||
    fail "the X screen shows $(pixel "$work/Xvfb_screen0" "$px" "$py") at $px $py, expected 0 160 0"
# windemo's own screen agrees.
shown=$(pixel "$snapshot" "$sx" "$sy")
[ "$shown" = "0 160 0" ] || fail "windemo's snapshot shows '$shown' at $sx $sy, expected 0 160 0"

# The close button: WM_CLOSE to the main window, which is destroyed and ends the program.
timeout 10 python3 "$here/close_window.py" "$window" || fail "cannot ask the window to close"
wait_until 100 reported 'asked to close' || fail "windemo did not get WM_CLOSE"
ended() {
    ! demo_running
}
wait_until 100 ended || fail "windemo did not end after closing"
wait "$demo_pid"
status=$?
demo_pid=
[ $status -eq 0 ] || fail "windemo exited with $status"
echo "windemo_xvfb: the clicked button is green on the X screen at $px $py; closed cleanly"
