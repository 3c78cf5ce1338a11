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
. "$here/xvfb_session.sh"
e2e_require windemo_xvfb Xvfb xdotool python3 timeout

e2e_session windemo_xvfb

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

e2e_start_xvfb "$work" || fail "Xvfb did not start"

snapshot="$work/screen.png"
SDL_AUDIODRIVER=dummy WINDEMO_SNAPSHOT="$snapshot" "$demo" >"$work/demo.out" 2>"$work/demo.err" &
demo_pid=$!

demo_running() {
    kill -0 "$demo_pid" 2>/dev/null
}
reported() {
    grep -q "$1" "$work/demo.out" || { demo_running || fail "windemo ended early"; return 1; }
}
e2e_wait_until 100 reported 'button at' || fail "windemo did not report its button"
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
e2e_wait_until 100 find_window || fail "no visible windemo window appeared"
sleep 0.3

# Click the child; where the pointer lands is the button's centre on the X screen.
timeout 5 xdotool mousemove --window "$window" "$bx" "$by" || fail "xdotool mousemove failed"
eval "$(timeout 5 xdotool getmouselocation --shell)"
px=$X
py=$Y
sleep 0.1
timeout 5 xdotool click --window "$window" 1 2>/dev/null || timeout 5 xdotool click 1 ||
    fail "xdotool click failed"
e2e_wait_until 100 reported 'clicked; snapshot .* written' || fail "windemo did not see the click"

# The X screen shows the button green once windemo has presented its screen. Xvfb draws the
# pointer into its screen: move it off the window first.
timeout 5 xdotool mousemove 1279 1023 || fail "xdotool mousemove failed"
green_on_x() {
    [ "$(e2e_pixel "$work/Xvfb_screen0" "$px" "$py")" = "0 160 0" ]
}
e2e_wait_until 50 green_on_x ||
    fail "the X screen shows $(e2e_pixel "$work/Xvfb_screen0" "$px" "$py") at $px $py, expected 0 160 0"
# windemo's own screen agrees.
shown=$(e2e_pixel "$snapshot" "$sx" "$sy")
[ "$shown" = "0 160 0" ] || fail "windemo's snapshot shows '$shown' at $sx $sy, expected 0 160 0"

# The close button: WM_CLOSE to the main window, which is destroyed and ends the program.
timeout 10 python3 "$here/close_window.py" "$window" || fail "cannot ask the window to close"
e2e_wait_until 100 reported 'asked to close' || fail "windemo did not get WM_CLOSE"
ended() {
    ! demo_running
}
e2e_wait_until 100 ended || fail "windemo did not end after closing"
wait "$demo_pid"
status=$?
demo_pid=
[ $status -eq 0 ] || fail "windemo exited with $status"
echo "windemo_xvfb: the clicked button is green on the X screen at $px $py; closed cleanly"
