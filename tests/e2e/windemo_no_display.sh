#!/bin/sh
# A desktop program started without a display says so in one line and exits non-zero.
# Usage: windemo_no_display.sh path/to/windemo
set -u

demo=${1:?usage: windemo_no_display.sh path/to/windemo}
. "$(cd "$(dirname "$0")" && pwd)/xvfb_session.sh"
e2e_session windemo_no_display

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$demo" \
    >"$work/out" 2>"$work/err" </dev/null
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ]; then
    echo "windemo_no_display: windemo exited with $status, expected a failure" >&2
    exit 1
fi
if [ -s "$work/out" ]; then
    echo "windemo_no_display: unexpected standard output:" >&2
    cat "$work/out" >&2
    exit 1
fi
lines=$(wc -l <"$work/err")
if [ "$lines" -ne 1 ] || ! grep -q '^windemo: no display found.*xvfb-run' "$work/err"; then
    echo "windemo_no_display: expected one line naming the missing display, got:" >&2
    cat "$work/err" >&2
    exit 1
fi
echo "windemo_no_display: exit status $status: $(cat "$work/err")"
