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
e2e_name=labdesk_navigator_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start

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

labdesk_finish
echo "labdesk_navigator_xvfb: expanded, played a sound, opened a problem and a playing movie"
