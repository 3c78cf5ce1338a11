#!/bin/sh
# End-to-end test of the lost display: starts the installed laboratory under Xvfb with a profile
# that holds other settings, opens the field of point charges (its ticks keep running), then ends
# the X server with SIGNAL. labdesk must be gone within 2 seconds, say why, exit non-zero, and
# leave WIN.INI as a normal close leaves it: its placement written, the other settings kept.
# Usage: labdesk_display_lost_xvfb.sh BUILD_DIR path/to/tests/e2e SIGNAL
set -u

build=${1:?usage: labdesk_display_lost_xvfb.sh BUILD_DIR path/to/tests/e2e SIGNAL}
e2e=${2:?usage: labdesk_display_lost_xvfb.sh BUILD_DIR path/to/tests/e2e SIGNAL}
signal=${3:?usage: labdesk_display_lost_xvfb.sh BUILD_DIR path/to/tests/e2e SIGNAL}
e2e_name="labdesk_display_lost_xvfb ($signal)"
. "$e2e/labdesk_session.sh"

printf '[Colors]\r\nBackground=0 0 0\r\n\r\n[Unrelated]\r\nkey=value\r\n' >"$work/WIN.INI"
labdesk_start
open_point_charges

server=$xvfb_pid
kill -s "$signal" "$server" || fail "cannot signal Xvfb"
xvfb_pid=
# A killed server leaves its lock and socket behind; they are removed once it is gone.
forget_server() {
    wait "$server" 2>/dev/null
    n=${DISPLAY#:}
    if [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$server" ]; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
}
ended() {
    ! running
}
e2e_wait_until 20 ended || fail "labdesk still runs 2 s after the X server ended"
wait "$desk_pid"
status=$?
desk_pid=
[ $status -ne 0 ] || fail "labdesk exited with 0 after losing its display"
[ $status -lt 128 ] || fail "labdesk was killed by signal $((status - 128))"
forget_server
grep -q "connection to the display was lost" "$work/desk.err" ||
    fail "labdesk did not say that the display was lost"

# The placement is written as on a normal close, and the rest of the profile is kept.
section() {
    awk -v s="[$1]" '{sub(/\r$/, "")} /^\[/ {on = (tolower($0) == tolower(s)); next} on && NF' \
        "$work/WIN.INI"
}
for key in x y w h maximized; do
    section labdesk.exe | grep -Eq "^$key=-?[0-9]+$" || fail "WIN.INI has no $key placement"
done
[ "$(section labdesk.exe | sed -n 's/^w=//p')" -gt 0 ] || fail "the placement has no width"
[ "$(section Unrelated)" = "key=value" ] || fail "WIN.INI lost the section [Unrelated]"
[ "$(section Colors)" = "Background=0 0 0" ] || fail "WIN.INI lost the section [Colors]"
echo "$e2e_name: labdesk ended with $status and kept its placement"
