#!/bin/sh
# End-to-end test of the platform shell: starts shelldemo under Xvfb on the SDL2 back end and
# checks its screen, on the X screen itself (Xvfb keeps it in a window dump file) and in the PNG
# that shelldemo writes of its own screen: the frame's active caption, the menu bar, the control
# bar, the status bar, the MDI workspace and the document window with its caption. Then it clicks
# the control bar's "new window" button, expects a second document window, asks the window to
# close as a window manager's close button does and expects shelldemo to end cleanly.
# Usage: shelldemo_xvfb.sh path/to/shelldemo
set -u

demo=${1:?usage: shelldemo_xvfb.sh path/to/shelldemo}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
e2e_require shelldemo_xvfb Xvfb xdotool python3 timeout

e2e_session shelldemo_xvfb

fail() {
    echo "shelldemo_xvfb: $*" >&2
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
# Its own instance directory and system profile, so that nothing of the user's is touched.
mkdir -m 700 "$work/instances"
SDL_AUDIODRIVER=dummy SHELLDEMO_SNAPSHOT="$snapshot" LAB_INSTANCE_DIR="$work/instances" \
    LAB_WIN_INI="$work/WIN.INI" "$demo" >"$work/demo.out" 2>"$work/demo.err" &
demo_pid=$!

demo_running() {
    kill -0 "$demo_pid" 2>/dev/null
}
reported() {
    grep -q "$1" "$work/demo.out" || { demo_running || fail "shelldemo ended early"; return 1; }
}
e2e_wait_until 150 reported '^shelldemo: ready$' || fail "shelldemo did not get ready"
grep -q "^shelldemo: snapshot .* written$" "$work/demo.out" || fail "no snapshot was written"
zoom=$(sed -n 's/^shelldemo: zoom \([0-9]*\)$/\1/p' "$work/demo.out")
[ -n "$zoom" ] || fail "cannot read the zoom"

window=
find_window() {
    window=$(timeout 5 xdotool search --onlyvisible --name '^shelldemo$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
e2e_wait_until 100 find_window || fail "no visible shelldemo window appeared"
sleep 0.3

# Where the desktop window's top-left corner lies on the X screen; then the pointer goes off the
# window, as Xvfb draws it into its screen.
timeout 5 xdotool mousemove --window "$window" 0 0 || fail "xdotool mousemove failed"
eval "$(timeout 5 xdotool getmouselocation --shell)"
ox=$X
oy=$Y
timeout 5 xdotool mousemove 1279 1023 || fail "xdotool mousemove failed"

checked=0
while read -r _ _ name sx sy r g b; do
    want="$r $g $b"
    # In shelldemo's own screen.
    shown=$(e2e_pixel "$snapshot" "$sx" "$sy")
    [ "$shown" = "$want" ] || fail "$name: the snapshot shows '$shown' at $sx $sy, expected $want"
    # On the X screen, once presented.
    px=$((ox + sx * zoom + zoom / 2))
    py=$((oy + sy * zoom + zoom / 2))
    on_x() {
        [ "$(e2e_pixel "$work/Xvfb_screen0" "$px" "$py")" = "$want" ]
    }
    e2e_wait_until 50 on_x ||
        fail "$name: the X screen shows '$(e2e_pixel "$work/Xvfb_screen0" "$px" "$py")' at $px $py, expected $want"
    checked=$((checked + 1))
done <<EXPECTED
$(grep '^shelldemo: expect ' "$work/demo.out")
EXPECTED
[ "$checked" -ge 7 ] || fail "only $checked places were checked"

# The control bar's "new window" button opens a second document window.
set -- $(sed -n 's/^shelldemo: button \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$work/demo.out")
[ $# -eq 2 ] || fail "cannot read the button position"
timeout 5 xdotool mousemove --window "$window" "$1" "$2" || fail "xdotool mousemove failed"
sleep 0.1
timeout 5 xdotool click --window "$window" 1 2>/dev/null || timeout 5 xdotool click 1 ||
    fail "xdotool click failed"
e2e_wait_until 100 reported '^shelldemo: children 2$' || fail "the new window button did nothing"

# The close button: WM_CLOSE to the main window, which is destroyed and ends the program.
timeout 10 python3 "$here/close_window.py" "$window" || fail "cannot ask the window to close"
e2e_wait_until 100 reported 'asked to close' || fail "shelldemo did not get WM_CLOSE"
ended() {
    ! demo_running
}
e2e_wait_until 100 ended || fail "shelldemo did not end after closing"
wait "$demo_pid"
status=$?
demo_pid=
[ $status -eq 0 ] || fail "shelldemo exited with $status"
echo "shelldemo_xvfb: $checked places of the decorated MDI frame as expected; closed cleanly"
