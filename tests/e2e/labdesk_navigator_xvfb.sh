#!/bin/sh
# End-to-end test of the laboratory as a new user meets it: installs it into a directory of its
# own, starts labdesk there under Xvfb on the SDL2 back end and, with the mouse, expands the root
# section and "Механика" in the navigator, opens the children of a simulation node, plays its
# sound, opens its problem and the movie beside it, checking the X screen after each step: lines
# appear, the problem window and the movie frame open, the movie plays. Then it closes the
# program and expects a clean end.
# Usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e}
. "$e2e/xvfb_session.sh"
e2e_require labdesk_navigator_xvfb Xvfb xdotool python3 timeout cmake

work=$(mktemp -d)
xvfb_pid=
desk_pid=
cleanup() {
    [ -n "$desk_pid" ] && kill "$desk_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "labdesk_navigator_xvfb: $*" >&2
    # E2E_KEEP=DIR keeps the screens taken so far.
    [ -n "${E2E_KEEP:-}" ] && mkdir -p "$E2E_KEEP" && cp "$work"/shot* "$E2E_KEEP"/ 2>/dev/null
    for f in install.log desk.out desk.err xvfb.log; do
        if [ -s "$work/$f" ]; then
            echo "--- $f" >&2
            tail -40 "$work/$f" >&2
        fi
    done
    exit 1
}

timeout 120 cmake --install "$build" --prefix "$work/lab" >"$work/install.log" 2>&1 ||
    fail "cannot install the laboratory"
[ -x "$work/lab/labdesk" ] || fail "the installation has no labdesk"

e2e_start_xvfb "$work" || fail "Xvfb did not start"
screen="$work/Xvfb_screen0"
mkdir -m 700 "$work/instances"
(cd "$work/lab" && SDL_AUDIODRIVER=dummy LAB_WIN_INI="$work/WIN.INI" \
    LAB_INSTANCE_DIR="$work/instances" LAB_SCREEN_SIZE=1024x768 exec ./labdesk) \
    >"$work/desk.out" 2>"$work/desk.err" &
desk_pid=$!

running() {
    kill -0 "$desk_pid" 2>/dev/null
}
window=
find_window() {
    running || fail "labdesk ended early"
    window=$(timeout 5 xdotool search --onlyvisible --name '^labdesk$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
e2e_wait_until 200 find_window || fail "no visible labdesk window appeared"
sleep 1

# The desktop window's top-left corner on the X screen (the screen is shown unzoomed: 1024 x 768
# on a 1280 x 1024 X screen); then the pointer goes off the window.
timeout 5 xdotool mousemove --window "$window" 0 0 || fail "xdotool mousemove failed"
eval "$(timeout 5 xdotool getmouselocation --shell)"
ox=$X
oy=$Y
park() {
    timeout 5 xdotool mousemove 1279 1023
}
park

# The navigator opens with the desktop at a fixed place of the fresh profile's frame: its list
# box (400 x 300, lines of 34 pixels) has its client area's top-left at (9, 97) of the screen.
lx=$((ox + 9))
ly=$((oy + 97))
line_y() {
    echo $((ly + 34 * $1 + 17))
}
# The text of a line at a level starts 80 pixels right of the level's indentation.
text_x() {
    echo $((lx + 34 * $1 + 100))
}
marker_x=$((lx + 21))

snap=0
snapshot() {
    snap=$((snap + 1))
    sleep "${1:-0.8}"
    cp "$screen" "$work/shot$snap" || fail "cannot copy the X screen"
    shot="$work/shot$snap"
}
area() {
    python3 "$e2e/screen_area.py" "$@" || fail "cannot measure the screen"
}
click() {
    timeout 5 xdotool mousemove "$1" "$2" click 1 || fail "xdotool click failed"
    park
}
double_click() {
    timeout 5 xdotool mousemove "$1" "$2" click --repeat 2 --delay 60 1 ||
        fail "xdotool double click failed"
    park
}
# Dark (text) pixels in the text column of a line at a level.
line_text() {
    y=$((ly + 34 * $1))
    area dark "$2" "$(text_x "$3")" $((y + 8)) $((lx + 380)) $((y + 26))
}

snapshot 0.5
[ "$(area count "$shot" "$lx" "$ly" $((lx + 380)) $((ly + 290)) 255 255 255)" -gt 50000 ] ||
    fail "the navigator's white list is not at its place"
[ "$(line_text 0 "$shot" 0)" -gt 20 ] || fail "the root section is not listed"
[ "$(line_text 1 "$shot" 1)" -eq 0 ] || fail "the root section is expanded at the start"

# A double click on the root section "Lumetra" lists its six topics.
double_click "$(text_x 0)" "$(line_y 0)"
snapshot
for i in 1 2 3 4 5 6; do
    [ "$(line_text "$i" "$shot" 1)" -gt 20 ] || fail "topic line $i is missing after expanding"
done

# A click on the marker of "Механика" expands it: two simulations and the movie.
click "$marker_x" "$(line_y 1)"
snapshot
[ "$(line_text 2 "$shot" 2)" -gt 20 ] || fail "the first simulation of Механика is not listed"
[ "$(line_text 4 "$shot" 2)" -gt 20 ] || fail "the movie of Механика is not listed"

# The second simulation (line 3) has a sound, an explanation and a problem child.
click "$marker_x" "$(line_y 3)"
snapshot
for i in 4 5 6; do
    [ "$(line_text "$i" "$shot" 3)" -gt 20 ] || fail "child line $i of the simulation is missing"
done
before="$shot"

# The desktop client of the fresh profile's frame (768 x 576 at the screen's top-left).
desk="$((ox + 2)) $((oy + 75)) $((ox + 764)) $((oy + 553))"
# Grey window face where the navigator's list was.
face_on_list() {
    area count "$1" $((lx + 30)) $((ly + 40)) $((lx + 380)) $((ly + 260)) 192 192 192
}

# Its sound plays without opening anything.
double_click "$(text_x 3)" "$(line_y 4)"
snapshot
running || fail "labdesk ended after the sound"
[ "$(face_on_list "$shot")" -lt 1000 ] || fail "the sound node opened a window"

# Its problem opens a window on the desktop, over the navigator, with the grey face of a form.
double_click "$(text_x 3)" "$(line_y 6)"
snapshot 1.2
problem="$shot"
[ "$(face_on_list "$problem")" -gt 30000 ] || fail "no problem window opened"
# shellcheck disable=SC2086
[ "$(area dark "$problem" $((lx + 30)) $((ly + 30)) $((lx + 400)) $((ly + 150)))" -gt 300 ] ||
    fail "the problem window shows no statement"

# The navigator comes back to the front with a click on its caption; the movie (line 7) opens
# in its own frame and plays.
click $((lx + 150)) $((ly - 11))
snapshot
[ "$(face_on_list "$shot")" -lt 1000 ] || fail "the navigator did not come to the front"
double_click "$(text_x 2)" "$(line_y 7)"
snapshot 1.5
movie1="$shot"
# shellcheck disable=SC2086
changed=$(area diff "$problem" "$movie1" $desk)
[ "$changed" -gt 3000 ] || fail "no movie frame opened ($changed pixels changed)"
snapshot 1.0
# shellcheck disable=SC2086
playing=$(area diff "$movie1" "$shot" $desk)
[ "$playing" -gt 50 ] || fail "the movie does not play ($playing pixels changed in a second)"

timeout 10 python3 "$e2e/close_window.py" "$window" || fail "cannot ask the window to close"
ended() {
    ! running
}
e2e_wait_until 150 ended || fail "labdesk did not end after closing"
wait "$desk_pid"
status=$?
desk_pid=
[ $status -eq 0 ] || fail "labdesk exited with $status"
[ -n "${E2E_KEEP:-}" ] && mkdir -p "$E2E_KEEP" && cp "$work"/shot* "$E2E_KEEP"/
echo "labdesk_navigator_xvfb: expanded, played a sound, opened a problem and a playing movie"
