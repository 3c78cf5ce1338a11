#!/bin/sh
# End-to-end test of the oscillation module: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens the pendulum from the navigator
# ("Механические колебания и волны", its first place), checks that the blue bob is shown, presses
# the run button and checks that the bob swings away.
# Usage: pendulums_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: pendulums_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: pendulums_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=pendulums_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/pendulums.SIM" ] || fail "the installation has no pendulums.SIM"

# The box "L T R B" of pure blue in the desktop: the bob or the weight.
blue_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 0 255 60
}
snapshot 0.5
[ "$(blue_box "$shot")" = none ] || fail "blue on the screen before opening"

open_navigator_node 3 4
found=none
bob_shown() {
    running || fail "labdesk ended while opening the pendulum"
    snapshot 0.3
    found=$(blue_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 bob_shown || fail "no pendulum with its bob opened"
snapshot 1.0
opened="$shot"
found=$(blue_box "$opened")
# shellcheck disable=SC2086
set -- $found
bw=$(($3 - $1))
bh=$(($4 - $2))
# The bob is 15 pixels across (less its outline).
if [ "$bw" -lt 11 ] || [ "$bw" -gt 16 ] || [ "$bh" -lt 11 ] || [ "$bh" -gt 16 ]; then
    fail "the blue shape is $bw x $bh pixels, not the bob"
fi
# The bob's centre is (140, 131) of the picture at (7, 7) of the client area: the client area's
# top-left follows, and the run button is at (244, 128) of it.
cx=$(($1 + bw / 2 - 147))
cy=$(($2 + bh / 2 - 138))
click $((cx + 244)) $((cy + 128))
park
# Blue in the picture only (the energy chart's kinetic bar is blue too).
picture_blue() {
    area box "$1" $((cx + 7)) $((cy + 7)) $((cx + 205)) $((cy + 199)) 0 0 255 60
}
swung() {
    running || fail "labdesk ended while running the pendulum"
    now=$(picture_blue "$shot")
    [ "$now" != none ] && [ "$now" != "$found" ]
}
shown 80 swung || fail "the bob did not move after the run button"

labdesk_finish
echo "pendulums_xvfb: opened the pendulum from the navigator and ran it"
