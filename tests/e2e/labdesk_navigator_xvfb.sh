#!/bin/sh
# End-to-end test of the laboratory as a new user meets it: installs it into a directory of its
# own, starts labdesk there under Xvfb on the SDL2 back end, expands and collapses the root
# section with the keys, then with the mouse expands the root section and "Механика" in the
# navigator, opens the children of a simulation node, plays its sound, opens its problem and the
# movie beside it, then a movie that cannot be opened, checking the X screen after each step: lines
# appear, the problem window and the movie frame open, the movie plays, the failed open leaves the
# navigator's lines drawn. Then it closes the program and expects a clean end.
# Usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: labdesk_navigator_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=labdesk_navigator_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start

# The navigator shows the root section alone.
root_alone() {
    [ "$(area count "$shot" "$lx" "$ly" $((lx + 380)) $((ly + 290)) 255 255 255)" -gt 50000 ] &&
        [ "$(line_text 0 "$shot" 0)" -gt 20 ] && [ "$(line_text 1 "$shot" 1)" -eq 0 ]
}
shown 50 root_alone || fail "the navigator does not show the root section alone"

# lines_listed LEVEL LINE...: each line shows a text at the level.
lines_listed() {
    level=$1
    shift
    for i in "$@"; do
        [ "$(line_text "$i" "$shot" "$level")" -gt 20 ] || return 1
    done
}

# The keys of the navigator's help, through the real keyboard: Down selects the root section,
# "+" (typed with Shift on the main keyboard) and the right arrow expand it, "-" and the left
# arrow collapse it.
key() {
    timeout 5 xdotool key "$@" || fail "xdotool key failed"
}
root_expanded() {
    lines_listed 1 1 2 3 4 5 6
}
# The selected root line shows its name light on dark: only the lines below are looked at.
root_collapsed() {
    [ "$(line_text 1 "$shot" 1)" -eq 0 ] && [ "$(line_text 2 "$shot" 1)" -eq 0 ]
}
key Down plus
shown 50 root_expanded || fail "plus does not expand the selected section"
key minus
shown 50 root_collapsed || fail "minus does not collapse the selected section"
key Right
shown 50 root_expanded || fail "the right arrow does not expand the selected section"
key Left
shown 50 root_collapsed || fail "the left arrow does not collapse the selected section"

# A double click on the root section "Lumetra" lists its six topics.
double_click "$(text_x 0)" "$(line_y 0)"
shown 50 lines_listed 1 1 2 3 4 5 6 || fail "the topics are not listed after expanding"

# A click on the marker of "Механика" expands it: two simulations and the movie.
click "$marker_x" "$(line_y 1)"
shown 50 lines_listed 2 2 3 4 || fail "Механика does not list its simulations and the movie"

# The second simulation (line 3) has a sound, an explanation and a problem child.
click "$marker_x" "$(line_y 3)"
shown 50 lines_listed 3 4 5 6 || fail "the simulation's children are not listed"

# The desktop client of the fresh profile's frame (768 x 576 at the screen's top-left).
desk="$((ox + 2)) $((oy + 75)) $((ox + 764)) $((oy + 553))"
# Grey window face where the navigator's list was.
face_on_list() {
    area count "$shot" $((lx + 30)) $((ly + 40)) $((lx + 380)) $((ly + 260)) 192 192 192
}

# Its sound plays without opening anything.
double_click "$(text_x 3)" "$(line_y 4)"
snapshot 1.0
running || fail "labdesk ended after the sound"
[ "$(face_on_list)" -lt 1000 ] || fail "the sound node opened a window"

# Its problem opens a window on the desktop, over the navigator, with the grey face of a form
# and the statement.
problem_open() {
    [ "$(face_on_list)" -gt 30000 ] &&
        [ "$(area dark "$shot" $((lx + 30)) $((ly + 30)) $((lx + 400)) $((ly + 150)))" -gt 300 ]
}
double_click "$(text_x 3)" "$(line_y 6)"
shown 60 problem_open || fail "no problem window with its statement opened"

# The navigator comes back to the front with a click on its caption; the movie (line 7) opens
# in its own frame and plays.
navigator_front() {
    [ "$(face_on_list)" -lt 1000 ]
}
click $((lx + 150)) $((ly - 11))
shown 50 navigator_front || fail "the navigator did not come to the front"
# The movie's picture: a falling ball under a light blue sky.
movie_shown() {
    # shellcheck disable=SC2086
    [ "$(area count "$shot" $desk 176 207 240)" -gt 5000 ]
}
double_click "$(text_x 2)" "$(line_y 7)"
shown 60 movie_shown || fail "no movie frame opened"
# shellcheck disable=SC2086
picture=$(area box "$shot" $desk 176 207 240 5000)
first="$shot"
# playing: the movie's picture differs from the first screen taken of it.
playing() {
    # shellcheck disable=SC2086
    [ "$(area diff "$first" "$shot" $picture)" -gt 50 ]
}
shown 40 playing || fail "the movie does not play"

# A movie that cannot be opened: the box says so and, once answered, the empty frame opens while
# the navigator keeps its lines drawn right of it. The playing movie keeps its own file.
click $((lx + 150)) $((ly - 11))
shown 50 navigator_front || fail "the navigator did not come to the front again"
park
snapshot
lines_before="$shot"
head -c 4096 /dev/urandom >"$work/broken.mov" && mv -f "$work/broken.mov" "$work/lab/movies/FALL.MOV" ||
    fail "cannot replace the movie"
# The box's active caption in the middle of the screen.
box_shown() {
    [ "$(area count "$shot" $((ox + 420)) $((oy + 328)) $((ox + 600)) $((oy + 344)) 0 0 128)" -gt 1000 ]
}
box_gone() {
    ! box_shown
}
double_click "$(text_x 2)" "$(line_y 7)"
shown 60 box_shown || fail "no box says that the movie cannot be opened"
timeout 5 xdotool key Return || fail "xdotool key failed"
shown 50 box_gone || fail "the box did not close"
snapshot
# The lines above the movie's, right of the new frame, are as they were.
changed=$(area diff "$lines_before" "$shot" $((lx + 200)) "$ly" $((lx + 380)) $((ly + 34 * 7)))
[ "$changed" -lt 20 ] || fail "the navigator's lines changed after the failed open ($changed pixels)"
running || fail "labdesk ended after the failed open"

labdesk_finish
echo "labdesk_navigator_xvfb: expanded, played a sound, opened a problem, a playing movie and" \
    "one that cannot be opened"
