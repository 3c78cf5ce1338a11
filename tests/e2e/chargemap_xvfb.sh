#!/bin/sh
# End-to-end test of the point-charge simulation: installs the laboratory into a directory of its
# own, starts labdesk there under Xvfb on the SDL2 back end, expands the root section and
# "Электричество и магнетизм" in the navigator and opens its first simulation, the field of point
# charges. Checks that the simulation frame opened with its force lines, then holds the probe
# down in the field and checks that the read-out of the field strength changed.
# Usage: chargemap_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: chargemap_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: chargemap_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=chargemap_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/chargemap.SIM" ] || fail "the installation has no chargemap.SIM"

# The box "L T R B" of the force lines' green in the desktop: the field view's extent.
green_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 128 0 500
}

# The root section lists its topics; "Электричество и магнетизм" is the fourth, the point-charge
# simulation its first place.
expand_navigator_topic 4 5
before="$shot"
[ "$(green_box "$before")" = none ] || fail "force lines are on the screen before opening"

# Its first child, the field of point charges, opens in a simulation frame.
double_click "$(text_x 2)" "$(line_y 5)"
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(green_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with force lines opened"
snapshot 1.0
opened="$shot"
found=$(green_box "$opened")
# shellcheck disable=SC2086
set -- $found
vl=$1
vt=$2
vw=$(($3 - $1))
vh=$(($4 - $2))
# The force lines fill the field view (382 x 250, less its frame).
if [ "$vw" -le 360 ] || [ "$vw" -gt 382 ] || [ "$vh" -le 230 ] || [ "$vh" -gt 250 ]; then
    fail "the force lines cover $vw x $vh pixels, not the field view"
fi
[ "$(area count "$opened" "$vl" "$vt" $((vl + vw)) $((vt + vh)) 255 255 255)" -gt 50000 ] ||
    fail "the field view is not white"
# The read-out of the field strength lies 255 pixels below the view's top, 145 right of it.
box="$((vl + 150)) $((vt + 258)) $((vl + 250)) $((vt + 284))"

# Hold the probe down in the upper left of the field and move it towards the middle.
timeout 5 xdotool mousemove $((vl + 150)) $((vt + 60)) mousedown 1 || fail "cannot press"
sleep 0.3
timeout 5 xdotool mousemove $((vl + 170)) $((vt + 90)) || fail "cannot drag"
sleep 0.3
timeout 5 xdotool mousemove $((vl + 186)) $((vt + 110)) || fail "cannot drag"
# readout_differs N: more than N pixels of the field strength read-out differ from the opening.
readout_differs() {
    # shellcheck disable=SC2086
    [ "$(area diff "$opened" "$shot" $box)" -gt "$1" ]
}
shown 50 readout_differs 20 || fail "the field strength read-out did not change"
timeout 5 xdotool mouseup 1 || fail "cannot release"
park
readout_back() {
    ! readout_differs 4
}
shown 50 readout_back || fail "the read-out did not return to zero after the release"

labdesk_finish
echo "chargemap_xvfb: opened the field of point charges and read the field at the probe"
