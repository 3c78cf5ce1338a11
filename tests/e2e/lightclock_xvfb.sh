#!/bin/sh
# End-to-end test of the light clock: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens "Относительность времени" from the
# navigator (the topic "Оптика", its third place), checks that the explanatory picture of both
# clocks is shown, clicks the run button and checks that the moving clock moves and its light
# path grows.
# Usage: lightclock_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: lightclock_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: lightclock_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=lightclock_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/lightclock.SIM" ] || fail "the installation has no lightclock.SIM"

# The box "L T R B" of the dark green on the desktop: the clocks' bases and the new-choice
# button's tick.
green_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 128 0 300
}
# The same within the rows of the bases.
bases_box() {
    area box "$1" $((ox + 2)) $((ry + 120)) $((ox + 1022)) $((ry + 135)) 0 128 0 300
}

# "Оптика" is topic 5; opticbench, young and lightclock are its places, lines 6, 7 and 8 of the
# tree. Line 8 is the list box's last, partly shown row: a click selects it and scrolls the box
# by one line, just enough to show it whole, so that it stands on row 7.
expand_navigator_topic 5 7
click "$(text_x 2)" "$(line_y 8)"
sleep 1
double_click "$(text_x 2)" "$(line_y 7)"
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(green_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the light clocks opened"
snapshot 1.0
opened="$shot"
found=$(green_box "$opened")
# shellcheck disable=SC2086
set -- $found
# The topmost green is the bases' (the new-choice button's tick lower down is green too).
found=$(area box "$opened" $((ox + 2)) "$2" $((ox + 1022)) $(($2 + 15)) 0 128 0 300)
# shellcheck disable=SC2086
set -- $found
# The clock at rest's base spans region x 20 to 70, the moving clock's (gamma 1.41) 108 to 158,
# both at region y 120 to 135: the region's origin follows.
rx=$(($1 - 20))
ry=$(($2 - 120))
[ $(($3 - $1)) -ge 130 ] && [ $(($3 - $1)) -le 145 ] ||
    fail "the clocks' bases span $(($3 - $1)) pixels, not those of the opening picture"
[ $(($4 - $2)) -ge 13 ] && [ $(($4 - $2)) -le 16 ] || fail "the bases are $(($4 - $2)) pixels high"
# The yellow of the light paths in the moving frame (region x 95 to 365).
path_pixels() {
    area count "$1" $((rx + 95)) $((ry + 5)) $((rx + 365)) $((ry + 250)) 255 255 0
}
before=$(path_pixels "$opened")
[ "$before" -gt 200 ] || fail "the explanatory picture shows no light path"

# The run button: client (37, 323), region (23, 309).
click $((rx + 23)) $((ry + 309))
park
moved() {
    box=$(bases_box "$shot")
    # shellcheck disable=SC2086
    set -- $box
    [ "$box" != none ] && [ $(($3 - rx)) -gt 175 ]
}
shown 100 moved || fail "the moving clock did not move after the run button"
snapshot 1.0
[ "$(path_pixels "$shot")" -gt 20 ] || fail "no light path is drawn during the run"

labdesk_finish
echo "lightclock_xvfb: opened the light clocks and ran them"
