#!/bin/sh
# End-to-end test of the circuit constructor: installs the laboratory into a directory of its
# own, starts labdesk there under Xvfb on the SDL2 back end and opens the constructor from the
# navigator ("Электричество и магнетизм", its second place). Finds the empty grid by its 28
# nodes, then clicks the resistor tool and the grid's first edge and checks that a resistor in
# the highlight pen stands there and that the resistance band came up beside the palette.
# Usage: circuitkit_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u

build=${1:?usage: circuitkit_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: circuitkit_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e_name=circuitkit_xvfb
. "$e2e/labdesk_session.sh"
labdesk_start
[ -f "$work/lab/circuitkit.SIM" ] || fail "the installation has no circuitkit.SIM"

# nodes SHOT: "X Y" of the first of the 28 nodes of the grid (3 x 3 dark squares on white, 52
# pixels apart in 7 columns and 4 rows), or "none".
nodes() {
    python3 - "$e2e/screen_area.py" "$1" <<'PY'
import sys
src = open(sys.argv[1]).read().replace('\nmain()\n', '\n')
scope = {'__name__': 'screen_area'}
exec(compile(src, sys.argv[1], 'exec'), scope)
d = scope['Dump'](sys.argv[2])
def dark(x, y):
    p = d.pixel(x, y)
    return p is not None and max(p) < 96
def white(x, y):
    return d.pixel(x, y) == (255, 255, 255)
found = set()
for y in range(1, d.height - 2):
    for x in range(1, d.width - 2):
        if dark(x, y) and dark(x + 1, y + 1) and dark(x - 1, y - 1) and \
                all(white(x + dx, y + dy) for dx in (-2, 2) for dy in range(-2, 3)) and \
                all(white(x + dx, y + dy) for dy in (-2, 2) for dx in range(-1, 2)):
            found.add((x, y))
for (x, y) in sorted(found, key=lambda p: (p[1], p[0])):
    if all((x + 52 * i, y + 52 * j) in found for i in range(7) for j in range(4)):
        print(x, y)
        break
else:
    print("none")
PY
}

open_navigator_node 4 6
first=none
grid_shown() {
    running || fail "labdesk ended while opening the simulation"
    snapshot 0.3
    first=$(nodes "$shot")
    [ "$first" != none ]
}
e2e_wait_until 60 grid_shown || fail "no circuit constructor with its empty grid opened"
# shellcheck disable=SC2086
set -- $first
nx=$1
ny=$2
# The host's client area starts 42 and 33 pixels above and left of the first node.
hx=$((nx - 42))
hy=$((ny - 33))
snapshot 0.5
opened="$shot"
band="$((hx + 200)) $((hy + 224)) $((hx + 395)) $((hy + 256))"
# shellcheck disable=SC2086
[ "$(area count "$opened" $band 255 255 255)" -lt 200 ] || fail "a band shows before a choice"

# The resistor tool, then the first edge of the top row.
click $((hx + 17)) $((hy + 261))
click $((nx + 26)) "$ny"
marked() {
    [ "$(area count "$shot" $((nx + 13)) $((ny - 8)) $((nx + 40)) $((ny + 9)) 255 0 255)" -gt 60 ]
}
shown 50 marked || fail "no resistor in the highlight pen on the first edge"
band_up() {
    # shellcheck disable=SC2086
    [ "$(area count "$shot" $band 255 255 255)" -gt 1500 ]
}
shown 50 band_up || fail "the resistance band did not come up"

labdesk_finish
echo "circuitkit_xvfb: opened the circuit constructor and placed a resistor with its band"
