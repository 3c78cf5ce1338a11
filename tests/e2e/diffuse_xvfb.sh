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

# The box "L T R B" of the dark green in the desktop: the chart's right bar (100 green of kind 2
# at the start), its labels of kind 2 and the start button's arrow, none of which reaches right
# of the bar.
chart_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 128 0 500
}
# count SHOT L T R B R G B: pixels of the colour in the area.
count() {
    area count "$@"
}

# The topic of thermodynamics is line 2; the diffusion of gases its third place, line 4.
open_navigator_node 2 4
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(chart_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the chart of the halves opened"
snapshot 0.5
first="$shot"
# shellcheck disable=SC2086
set -- $(chart_box "$first")
# The inside of the right bar ends at x 308 of the chart, which lies at (5, 140) of the
# window's client area; the bar's last 20 columns hold nothing else, and its inside ends at
# y 63. The vessel lies at (5, 5), 390 x 130, its chambers 146 pixels wide.
cx=$(($3 - 1 - 313))
# shellcheck disable=SC2046
set -- $(area box "$first" $(($3 - 20)) $((oy + 75)) $3 $((oy + 766)) 0 128 0 100)
[ $# -eq 4 ] || fail "no bar at the right of the chart"
cy=$(($4 - 1 - 203))
left="$((cx + 7)) $((cy + 7)) $((cx + 153)) $((cy + 133))"
right="$((cx + 247)) $((cy + 7)) $((cx + 393)) $((cy + 133))"
vessel="$((cx + 5)) $((cy + 5)) $((cx + 395)) $((cy + 135))"
# Red molecules mostly on the left, green ones on the right (the run has gone on for a few
# seconds already).
# shellcheck disable=SC2086
{
    [ "$(count "$first" $left 255 0 0)" -gt 200 ] || fail "no red molecules in the left chamber"
    [ "$(count "$first" $right 0 255 0)" -gt 200 ] || fail "no green molecules in the right chamber"
}

moving() {
    # shellcheck disable=SC2086
    [ "$(area diff "$first" "$shot" $vessel)" -gt 50 ]
}
shown 30 moving || fail "the gas does not move"

# The stop button's middle: (113, 239) of the client area.
click $((cx + 113)) $((cy + 239))
gone() {
    # shellcheck disable=SC2086
    [ "$(count "$shot" $vessel 255 0 0)" -eq 0 ] && [ "$(count "$shot" $vessel 0 255 0)" -eq 0 ]
}
shown 50 gone || fail "the gas is still shown after the stop"

labdesk_finish
echo "diffuse_xvfb: opened the diffusion of gases, saw it run and stopped it"
