#!/bin/sh
# End-to-end test of the mechanical waves: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens "Механические волны" from the topic
# "Механические колебания и волны" of the navigator and checks that both pictures show the rope
# at rest. Then clicks Run and checks that the ropes start to move, then Choice.
# Usage: ripples_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: ripples_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: ripples_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=ripples_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/ripples.SIM" ] || fail "the installation has no ripples.SIM"

# The box "L T R B" of the ropes' magenta in the desktop.
rope_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 255 0 255 300
}

# Topic 3 lists the pendulum, the spring, then the two wave simulations on lines 6 and 7.
open_navigator_node 3 6
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(rope_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with a rope opened"
snapshot 1.0
found=$(rope_box "$shot")
# shellcheck disable=SC2086
set -- $found
rl=$1
rt=$2
rw=$(($3 - $1))
rh=$(($4 - $2))
# Two straight ropes 98 pixels apart, 348 long from the hands to the pictures' right ends.
if [ "$rw" -lt 340 ] || [ "$rw" -gt 352 ] || [ "$rh" -lt 96 ] || [ "$rh" -gt 104 ]; then
    fail "the ropes at rest cover $rw x $rh pixels"
fi
# The client area's origin: the ropes start at (45, 57) of it.
cx=$((rl - 45))
cy=$((rt - 56))

# Run: the lower rope carries the harmonic wave, 16 pixels up and down.
click $((cx + 362)) $((cy + 218))
moving() {
    found=$(rope_box "$shot")
    [ "$found" != none ] || return 1
    # shellcheck disable=SC2086
    set -- $found
    [ $(($4 - $2)) -gt 115 ]
}
shown 50 moving || fail "the ropes did not move after Run"
before="$shot"
snapshot 0.5
[ "$(area diff "$before" "$shot" "$cx" "$cy" $((cx + 400)) $((cy + 200)))" -gt 100 ] ||
    fail "the pictures stand still while running"

# Choice stops them.
click $((cx + 362)) $((cy + 247))
snapshot 1.0
stopped="$shot"
snapshot 0.6
[ "$(area diff "$stopped" "$shot" "$cx" "$cy" $((cx + 400)) $((cy + 200)))" -eq 0 ] ||
    fail "the pictures still move after Choice"

labdesk_finish
echo "ripples_xvfb: opened the mechanical waves, ran and stopped them"
