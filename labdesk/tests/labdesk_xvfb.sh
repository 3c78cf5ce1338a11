#!/bin/sh
# End-to-end test of the program on the SDL2 back end: starts labdesk under Xvfb, starts it a
# second time (which must raise the first and end with 0 at once), then closes the first as a
# window manager's close button does and expects a clean end with the placement in WIN.INI.
# Every wait is bounded. Usage: labdesk_xvfb.sh path/to/labdesk path/to/tests/e2e
set -u

program=${1:?usage: labdesk_xvfb.sh path/to/labdesk path/to/tests/e2e}
e2e=${2:?usage: labdesk_xvfb.sh path/to/labdesk path/to/tests/e2e}
. "$e2e/xvfb_session.sh"
e2e_require labdesk_xvfb Xvfb xdotool python3 timeout

e2e_session labdesk_xvfb

fail() {
    echo "labdesk_xvfb: $*" >&2
    for f in first.out first.err second.out second.err xvfb.log; do
        if [ -s "$work/$f" ]; then
            echo "--- $f" >&2
            cat "$work/$f" >&2
        fi
    done
    exit 1
}

e2e_start_xvfb "$work" || fail "Xvfb did not start"
# A start directory of its own with an empty data list and tree (no message boxes to answer):
# the program is linked there and finds its libraries through its real place.
mkdir "$work/start"
ln -s "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")" "$work/start/labdesk"
: >"$work/start/labdesk.dfl"
: >"$work/start/labdesk.hrh"
program="$work/start/labdesk"
mkdir -m 700 "$work/instances"
LAB_WIN_INI="$work/WIN.INI"
LAB_INSTANCE_DIR="$work/instances"
SDL_AUDIODRIVER=dummy
export LAB_WIN_INI LAB_INSTANCE_DIR SDL_AUDIODRIVER
unset LABDESK_HEADLESS

"$program" >"$work/first.out" 2>"$work/first.err" &
first_pid=$!
running() {
    kill -0 "$first_pid" 2>/dev/null
}
window=
find_window() {
    running || fail "labdesk ended early"
    window=$(timeout 5 xdotool search --onlyvisible --name '^labdesk$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
e2e_wait_until 200 find_window || fail "no visible labdesk window appeared"
sleep 1

# A second start finds the first and ends with 0, leaving one desktop window.
timeout 30 "$program" >"$work/second.out" 2>"$work/second.err"
status=$?
[ $status -eq 0 ] || fail "the second start exited with $status"
running || fail "the first instance ended with the second"
count=$(timeout 5 xdotool search --onlyvisible --name '^labdesk$' 2>/dev/null | wc -l)
[ "$count" -eq 1 ] || fail "$count labdesk windows after the second start"

timeout 10 python3 "$e2e/close_window.py" "$window" || fail "cannot ask the window to close"
ended() {
    ! running
}
e2e_wait_until 150 ended || fail "labdesk did not end after closing"
wait "$first_pid"
status=$?
first_pid=
[ $status -eq 0 ] || fail "labdesk exited with $status"
for key in x y w h maximized; do
    grep -q "^$key=" "$work/WIN.INI" 2>/dev/null || fail "WIN.INI lacks $key"
done
grep -qi '^\[labdesk.exe\]' "$work/WIN.INI" || fail "WIN.INI lacks the section labdesk.exe"
echo "labdesk_xvfb: a second start ended with 0; closed cleanly with the placement written"
