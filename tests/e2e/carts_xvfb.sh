#!/bin/sh
# End-to-end test of the carts simulation: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens "Упругие и неупругие соударения"
# from the navigator (the mechanics topic, its second place) and checks that the scene shows the
# blue cart at its start. Then presses the run button and checks that the cart moves, presses
# stop and closes the program.
# Usage: carts_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: carts_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: carts_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=carts_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/CARTS.SIM" ] || fail "the installation has no CARTS.SIM"

# The box "L T R B" of cart 1's blue body on the desktop (below its tool bar), or none. The
# simulation frame opens over the navigator's icons.
blue_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 0 255 400
}

open_navigator_node 1 3
found=none
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(blue_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the carts opened"
snapshot 1.0
found=$(blue_box "$shot")
# shellcheck disable=SC2086
set -- $found
# The body's blue is 77 x 11 pixels (inside its outline and below its light top line).
[ $(($3 - $1)) -eq 77 ] && [ $(($4 - $2)) -eq 11 ] ||
    fail "cart 1's body covers $found, not 77 x 11 pixels"
# The body's blue starts at (36, 87) of the window's client area.
cx=$(($1 - 36))
cy=$(($2 - 87))
start=$1

# The run button at (62, 222) of the client area.
click $((cx + 62)) $((cy + 222))
moved() {
    box=$(blue_box "$shot")
    [ "$box" != none ] || return 1
    # shellcheck disable=SC2086
    set -- $box
    [ "$1" -gt $((start + 20)) ]
}
shown 100 moved || fail "cart 1 did not move after the run button was pressed"
# The stop button stands where the run button did.
click $((cx + 62)) $((cy + 222))
snapshot 1.0
paused="$shot"
snapshot 1.0
[ "$(area diff "$paused" "$shot" $((cx + 5)) $((cy + 5)) $((cx + 395)) $((cy + 125)))" -eq 0 ] ||
    fail "the carts went on moving after the stop button was pressed"

labdesk_finish
echo "carts_xvfb: opened the carts, ran them and stopped them"
