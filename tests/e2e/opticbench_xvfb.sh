#!/bin/sh
# End-to-end test of the two-lens bench: installs the laboratory into a directory of its own,
# starts labdesk there under Xvfb on the SDL2 back end, opens "Оптика" and its first simulation
# in the navigator, and checks that the bench opened with its lenses and the final image mark.
# Then drags the first lens 30 mm to the right with the mouse and checks that the final image
# moved where the thin-lens law puts it (from 183 to 175 mm) and the read-out changed.
# Usage: opticbench_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: opticbench_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: opticbench_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=opticbench_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/opticbench.SIM" ] || fail "the installation has no opticbench.SIM"

# The box "L T R B" of the final image's magenta mark on the desktop.
image_box() {
    area box "$1" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) 255 0 255 20
}
# "Оптика" is topic 5; its first place, the two-lens bench, is on line 6.
open_navigator_node 5 6
[ "$(image_box "$shot")" = none ] || fail "magenta is on the screen before opening"
found=none
opened() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    found=$(image_box "$shot")
    [ "$found" != none ]
}
e2e_wait_until 60 opened || fail "no two-lens bench opened"
snapshot 1.0
opened="$shot"
found=$(image_box "$opened")
# shellcheck disable=SC2086
set -- $found
# The mark's centre is the final image at 183 mm on the axis; the object lies 183 px left of it.
cx=$((($1 + $3 - 1) / 2))
cy=$((($2 + $4 - 1) / 2))
bx=$((cx - 183))
[ "$(area count "$opened" $((bx + 70)) $((cy - 80)) $((bx + 71)) $((cy + 81)) 0 255 255)" -eq 161 ] ||
    fail "lens 1 is not 161 cyan rows at 70 mm"
# The read-out lies 181 to 223 px below the axis.
box="$((bx - 22)) $((cy + 183)) $((bx + 368)) $((cy + 221))"

# Lens 1 held 40 px below the axis and dragged 30 mm to the right.
timeout 5 xdotool mousemove $((bx + 70)) $((cy + 40)) mousedown 1 || fail "cannot press"
sleep 0.3
timeout 5 xdotool mousemove $((bx + 85)) $((cy + 40)) || fail "cannot drag"
sleep 0.3
timeout 5 xdotool mousemove $((bx + 100)) $((cy + 40)) || fail "cannot drag"
sleep 0.3
timeout 5 xdotool mouseup 1 || fail "cannot release"
park
# image_at: the mark's centre stands $want mm from the object.
image_at() {
    b=$(image_box "$shot")
    [ "$b" != none ] || return 1
    # shellcheck disable=SC2086
    set -- $b
    [ $((($1 + $3 - 1) / 2 - bx)) -eq "$want" ]
}
want=175
shown 50 image_at || fail "the final image did not move to 175 mm"
# shellcheck disable=SC2086
[ "$(area diff "$opened" "$shot" $box)" -gt 20 ] || fail "the read-out did not change"

labdesk_finish
echo "opticbench_xvfb: opened the two-lens bench and dragged its first lens"
