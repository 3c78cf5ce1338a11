#!/bin/sh
# End-to-end test of the diffusion simulation: installs the laboratory into a directory of its
# own, starts labdesk there under Xvfb on the SDL2 back end, expands the root section and
# "Термодинамика и молекулярная физика" in the navigator and opens its second simulation, the
# diffusion of gases. Checks that the frame opened with the red and green molecules moving in
# their chambers, then clicks the stop button and checks that the gas is gone from the vessel.
# Usage: diffuse_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: diffuse_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: diffuse_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=diffuse_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/DIFFUSE.SIM" ] || fail "the installation has no DIFFUSE.SIM"

# The box "L T R B" of the red (kind 1) or green (kind 2) molecules in the desktop.
molecules_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) $2 100
}

# The topic of thermodynamics is line 2; the diffusion of gases its third place, line 4.
open_navigator_node 2 4
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(molecules_box "$shot" "0 255 0")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with green molecules opened"
snapshot 0.5
first="$shot"
green=$(molecules_box "$first" "0 255 0")
red=$(molecules_box "$first" "255 0 0")
[ "$red" != none ] || fail "no red molecules"
# shellcheck disable=SC2086
set -- $red
rl=$1
rr=$3
# shellcheck disable=SC2086
set -- $green
gl=$1
gt=$2
gr=$3
gb=$4
# Red on the left, green on the right: the green molecules' box starts right of the red one's.
[ "$gr" -gt "$rr" ] && [ "$gl" -gt "$rl" ] || fail "the gases are not on their sides: red $red, green $green"
# The vessel: 390 pixels wide, its right chamber ending 2 pixels in; the green box lies in it.
vr=$((gr + 8))
vl=$((vr - 390))
vt=$((gt - 8))
[ $((gr - gl)) -lt 200 ] || fail "green molecules spread over $((gr - gl)) pixels"

moving() {
    # shellcheck disable=SC2086
    [ "$(area diff "$first" "$shot" $vl $vt $vr $((gb + 8)))" -gt 50 ]
}
shown 30 moving || fail "the gas does not move"

# The stop button's middle: (113, 239) of the client area, the vessel at (5, 5).
click $((vl - 5 + 113)) $((vt - 5 + 239))
gone() {
    [ "$(molecules_box "$shot" "0 255 0")" = none ] && [ "$(molecules_box "$shot" "255 0 0")" = none ]
}
shown 50 gone || fail "the gas is still shown after the stop"

labdesk_finish
echo "diffuse_xvfb: opened the diffusion of gases, saw it run and stopped it"
