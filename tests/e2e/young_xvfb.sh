#!/bin/sh
# End-to-end test of Young's double-slit experiment: installs the laboratory into a directory of
# its own, starts labdesk there under Xvfb on the SDL2 back end, opens "Оптика" in the navigator
# and its second place, the double slit. Checks that the simulation frame opened with the scheme
# and the fringes in the blue of 450 nm, then clicks the right end of the wavelength band's
# spectrum and checks that the light and the fringes turned the dark red of 760 nm.
# Usage: young_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: young_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: young_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=young_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/YOUNG.SIM" ] || fail "the installation has no YOUNG.SIM"

# colour_box SHOT R G B: the box "L T R B" of the colour in the desktop, or none.
colour_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) "$2" "$3" "$4" 500
}

open_navigator_node 5 7
found=
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(colour_box "$shot" 0 73 255)
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no simulation frame with the light of 450 nm opened"
snapshot 1.0
opened="$shot"
found=$(colour_box "$opened" 0 73 255)
# shellcheck disable=SC2086
set -- $found
# The leftmost blue is the incident light at x = 10 of the client area, the topmost the fringe
# strip at y = 27; the rightmost the intensity profile's peak at x = 240 + 106.
cl=$(($1 - 10))
ct=$(($2 - 27))
width=$(($3 - $1))
if [ "$width" -lt 330 ] || [ "$width" -gt 340 ]; then
    fail "the blue spans $width pixels, not the scheme and the graph"
fi
# Only the strip's centre line (row 147 of the client area, 30 wide) has the full colour.
[ "$(area count "$opened" $((cl + 248)) $((ct + 144)) $((cl + 282)) $((ct + 151)) 0 73 255)" \
    -ge 25 ] || fail "no bright fringe on the strip's centre line"

# The right end of the spectrum strip: 760 nm.
click $((cl + 180)) $((ct + 303))
red_shown() {
    [ "$(area count "$shot" "$cl" "$ct" $((cl + 390)) $((ct + 290)) 102 0 0)" -gt 1000 ]
}
shown 50 red_shown || fail "the light did not turn red at 760 nm"
[ "$(area count "$shot" "$cl" "$ct" $((cl + 390)) $((ct + 290)) 0 73 255)" -eq 0 ] ||
    fail "blue light is left after the change"

labdesk_finish
echo "young_xvfb: opened the double slit and changed the wavelength to 760 nm"
