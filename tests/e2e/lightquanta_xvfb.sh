#!/bin/sh
# End-to-end test of the photoelectric simulation: installs the laboratory into a directory of
# its own, starts labdesk there under Xvfb on the SDL2 back end, opens "Фотоэффект" from the
# navigator (the topic "Квантовая физика", its first place), checks that the lamp and its rays
# shine in the colour of 540 nm and that electrons fly in the photocell, then clicks the source
# symbol and checks that the marker of the working point moved on the graph.
# Usage: lightquanta_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: lightquanta_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: lightquanta_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=lightquanta_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/lightquanta.SIM" ] || fail "the installation has no lightquanta.SIM"

# The box "L T R B" of the rays' green (RGB 0 255 0) on the desktop.
green_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 0 255 0 60
}
snapshot 0.1
[ "$(green_box "$shot")" = none ] || fail "green rays are on the screen before opening"

open_navigator_node 6 7
found=none
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(green_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the lamp's rays opened"
snapshot 1.0
opened="$shot"
found=$(green_box "$opened")
# shellcheck disable=SC2086
set -- $found
# The lamp's star is the rays' top-left corner: (69, 16) of the scheme, (74, 21) of the client.
cx=$(($1 - 74))
cy=$(($2 - 21))
# The gap of the photocell: white, with electrons (black dots) flying across it.
gap="$((cx + 52)) $((cy + 75)) $((cx + 154)) $((cy + 98))"
# shellcheck disable=SC2086
[ "$(area count "$opened" $gap 255 255 255)" -gt 2000 ] || fail "the photocell's gap is not white"
electrons() {
    # shellcheck disable=SC2086
    [ "$(area count "$shot" $gap 0 0 0)" -gt 0 ]
}
shown 50 electrons || fail "no electrons fly in the photocell"
# The marker (red) stands on the curve at 1.5 V: (36, -40) from the graph's origin (284, 135).
marker_at() {
    [ "$(area count "$shot" $((cx + 284 + $1 - 2)) $((cy + 135 + $2 - 2)) \
        $((cx + 284 + $1 + 3)) $((cy + 135 + $2 + 3)) 255 0 0)" -ge 9 ]
}
shown 20 marker_at 36 -40 || fail "the marker is not at 1.5 V on the curve"

# A click on the source symbol reverses the voltage: the marker goes to -1.5 V on the axis.
click $((cx + 127)) $((cy + 157))
shown 50 marker_at -36 0 || fail "the marker did not follow the reversed voltage"

labdesk_finish
echo "lightquanta_xvfb: opened the photoelectric effect, saw the electrons and reversed the voltage"
