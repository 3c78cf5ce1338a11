#!/bin/sh
# End-to-end test of a damaged copy of the laboratory started the way a user on the desktop
# starts it: chargemap.SIM cut to 100 kB and SOUNDS.DLL cut in half, the installation open to
# every user's writes, and labdesk started through PATH from the user's own directory, which
# holds libraries named like modules. labdesk must come up with its data (the navigator lists its
# topics), load nothing of the current directory, warn about the open start directory, survive
# the sound node of the cut SOUNDS.DLL, and end cleanly.
# Usage: labdesk_copied_install_xvfb.sh BUILD_DIR path/to/tests/e2e path/to/MARKER.SIM
set -u

build=${1:?usage: labdesk_copied_install_xvfb.sh BUILD_DIR E2E_DIR MARKER_MODULE}
e2e=${2:?usage: labdesk_copied_install_xvfb.sh BUILD_DIR E2E_DIR MARKER_MODULE}
marker_module=${3:?usage: labdesk_copied_install_xvfb.sh BUILD_DIR E2E_DIR MARKER_MODULE}
e2e_name=labdesk_copied_install_xvfb
. "$e2e/labdesk_session.sh"

LAB_MARKER_FILE="$work/marker"
export LAB_MARKER_FILE
desk_cwd="$work/home"
desk_program=labdesk
labdesk_prepare() {
    lab="$work/lab"
    truncate -s 100K "$lab/chargemap.SIM" &&
        truncate -s $(($(stat -c %s "$lab/SOUNDS.DLL") / 2)) "$lab/SOUNDS.DLL" &&
        chmod o+w "$lab" &&
        mkdir "$desk_cwd" &&
        for name in chargemap.SIM extra.SIM libmovietoolbox.so SOUNDS.DLL scenekit.DLL; do
            cp "$marker_module" "$desk_cwd/$name" || return 1
        done
}
labdesk_start

root_alone() {
    [ "$(line_text 0 "$shot" 0)" -gt 20 ] && [ "$(line_text 1 "$shot" 1)" -eq 0 ]
}
shown 50 root_alone || fail "the navigator does not show its root section: no data found"
lines_listed() {
    level=$1
    shift
    for i in "$@"; do
        [ "$(line_text "$i" "$shot" "$level")" -gt 20 ] || return 1
    done
}
double_click "$(text_x 0)" "$(line_y 0)"
shown 50 lines_listed 1 1 2 3 4 5 6 || fail "the topics are not listed after expanding"

# The sound of the second simulation of "Механика" lives in the cut SOUNDS.DLL: the node has no
# sound, and the program runs on.
click "$marker_x" "$(line_y 1)"
shown 50 lines_listed 2 2 3 4 || fail "Механика does not list its children"
click "$marker_x" "$(line_y 3)"
shown 50 lines_listed 3 4 5 6 || fail "the simulation's children are not listed"
double_click "$(text_x 3)" "$(line_y 4)"
snapshot 1.0
running || fail "labdesk ended at the sound of the cut SOUNDS.DLL"

[ ! -e "$LAB_MARKER_FILE" ] || fail "a library of the current directory was loaded"
grep -q "writable by other users" "$work/desk.err" ||
    fail "no warning about the start directory others may write into"
labdesk_finish
[ ! -e "$LAB_MARKER_FILE" ] || fail "a library of the current directory was loaded"
echo "labdesk_copied_install_xvfb: started through PATH with its data, refused the cut modules"
