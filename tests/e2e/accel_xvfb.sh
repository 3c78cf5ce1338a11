#!/bin/sh
# End-to-end test of the constant-acceleration simulation: installs the laboratory into a
# directory of its own, starts labdesk there under Xvfb on the SDL2 back end and opens
# "Механика", its first place, the simulation of the walking person. Waits for the first run to
# end at the strip's edge in the choice mode, starts a second run with "Старт" and waits for its
# end, then drags the tip of the person's velocity arrow to the left and checks that the arrow
# points back.
# Usage: accel_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: accel_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: accel_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=accel_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/ACCEL.SIM" ] || fail "the installation has no ACCEL.SIM"

# shirt SHOT: the box "L T R B" of the person's green shirt in the area "$within" (the desktop
# until the scene is found, then the scene alone), or none. A look over the whole desktop takes
# seconds, as long as a run: once the scene is known the looks go to it alone, often enough to
# see a run.
within="$((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766))"
shirt() {
    # shellcheck disable=SC2086
    area box "$1" $within 0 255 0 100
}
snapshot 1.0
[ "$(shirt "$shot")" = none ] || fail "a green shirt is on the screen before opening"

open_navigator_node 1 2
found=none
person_shown() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(shirt "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 person_shown || fail "no walking person appeared"
# The first run ends at the strip's edge within seconds, in the choice mode: the person stands
# at the centre in frame 0, its shirt's box at (192, 51) of the client area.
standing=none
stands() {
    running || fail "labdesk ended"
    snapshot 0.5
    now=$(shirt "$shot")
    [ "$now" != none ] && [ "$now" = "$standing" ] && return 0
    standing=$now
    return 1
}
e2e_wait_until 60 stands || fail "the first run did not end with the person standing"
# shellcheck disable=SC2086
set -- $standing
cx=$(($1 - 192))
cy=$(($2 - 51))
left0=$1
within="$((cx + 7)) $((cy + 7)) $((cx + 393)) $((cy + 127))"

# cyan SHOT: the box of the person's cyan velocity arrow in the scene's top rows.
cyan() {
    area box "$1" $((cx + 7)) $((cy + 7)) $((cx + 393)) $((cy + 27)) 0 255 255 5
}
arrow0=$(cyan "$shot")
[ "$arrow0" != none ] || fail "the velocity arrow is not shown"
# shellcheck disable=SC2086
set -- $arrow0
[ "$1" -ge $((cx + 7 + 193 - 2)) ] || fail "the velocity arrow does not point forward ($arrow0)"

# "Старт" (its centre at (234, 360) of the client area) starts a new run: the person walks off
# the centre, and at the strip's edge the run ends again with the person back at the centre.
click $((cx + 234)) $((cy + 360))
walks() {
    running || fail "labdesk ended"
    found=$(shirt "$shot")
    [ "$found" != none ] || return 1
    # shellcheck disable=SC2086
    set -- $found
    [ "$1" -gt $((left0 + 5)) ]
}
shown 30 walks || fail "Старт after the first run's end did not start a new run"
standing=none
back_at_centre() {
    stands || return 1
    # shellcheck disable=SC2086
    set -- $standing
    [ "$1" -eq "$left0" ]
}
e2e_wait_until 100 back_at_centre || fail "the second run did not end with the person standing"

# In the choice mode the arrow's tip (at (210, 12) of the client area) is a handle: dragged to
# the left end it sets v0 = -1 m/s, and the person turns with its arrow pointing back.
timeout 5 xdotool mousemove $((cx + 210)) $((cy + 12)) || fail "cannot move the mouse"
sleep 0.3
timeout 5 xdotool mousedown 1 || fail "cannot press"
sleep 0.2
timeout 5 xdotool mousemove $((cx + 190)) $((cy + 12)) || fail "cannot drag"
sleep 0.2
timeout 5 xdotool mousemove $((cx + 160)) $((cy + 12)) || fail "cannot drag"
sleep 0.2
timeout 5 xdotool mouseup 1 || fail "cannot release"
park
points_back() {
    found=$(cyan "$shot")
    [ "$found" != none ] || return 1
    # shellcheck disable=SC2086
    set -- $found
    [ "$1" -le $((cx + 7 + 193 - 15)) ]
}
shown 30 points_back || fail "the velocity arrow does not point back after the drag"

labdesk_finish
echo "accel_xvfb: opened the walking person, saw its run end, ran it again and turned its velocity"
