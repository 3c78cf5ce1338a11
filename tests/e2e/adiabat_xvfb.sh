#!/bin/sh
# End-to-end test of the adiabatic process: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens "Термодинамика и молекулярная
# физика" in the navigator and its first simulation, the adiabatic process. Checks that the
# simulation frame opened with its adiabat, then clicks the run button and checks that the
# read-out of P, V and T changes while the piston goes down.
# Usage: adiabat_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: adiabat_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: adiabat_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=adiabat_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/ADIABAT.SIM" ] || fail "the installation has no ADIABAT.SIM"

# The box "L T R B" of the adiabat's red on the desktop.
red_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 255 0 0 150
}
open_navigator_node 2 3
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(red_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the adiabat opened"
snapshot 1.0
opened="$shot"
found=$(red_box "$opened")
# shellcheck disable=SC2086
set -- $found
al=$1
at=$2
aw=$(($3 - $1))
# The adiabat from 10 to 40 dm3: 90 pixels wide (its pen two).
if [ "$aw" -lt 88 ] || [ "$aw" -gt 96 ]; then
    fail "the red curve is $aw pixels wide, not the adiabat"
fi
# In client coordinates the curve starts at x 238 and its top lies at y 54; the run button is
# at (21, 252, 85, 276), the read-out at (212, 236, 358, 276).
cl=$((al - 238))
ct=$((at - 54))
box="$((cl + 216)) $((ct + 240)) $((cl + 354)) $((ct + 272))"

click $((cl + 50)) $((ct + 264))
# readout_differs N: more than N pixels of the read-out differ from the opening.
readout_differs() {
    # shellcheck disable=SC2086
    [ "$(area diff "$opened" "$shot" $box)" -gt "$1" ]
}
shown 50 readout_differs 20 || fail "the read-out did not change after run"

labdesk_finish
echo "adiabat_xvfb: opened the adiabatic process and ran the compression"
