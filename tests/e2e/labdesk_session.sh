# Shell helpers of the end-to-end tests that drive the installed laboratory under Xvfb; source
# this file after setting e2e_name, build (the build directory) and e2e (this folder), then call
# labdesk_start. Every wait is bounded; the session (e2e_session) ends every process the test
# started and removes $work however the test ends.
#
# labdesk_start installs the laboratory into a directory of its own, starts Xvfb and labdesk
# there on the SDL2 back end with a fresh profile, and finds its window. A test may define
# labdesk_prepare (run once the laboratory is installed in $work/lab) and set desk_cwd and
# desk_program to start it from another directory (the installation is first in PATH).
# Afterwards: ox, oy (the desktop window's top-left on the X screen, shown unzoomed), lx, ly (the
# navigator list box's client top-left), and the helpers below. labdesk_finish closes the
# program as a window manager's close button does and expects a clean end. E2E_KEEP=DIR keeps
# the screens taken.
# With lab_dir set beforehand, labdesk_start runs the laboratory installed there instead.

. "$e2e/xvfb_session.sh"
e2e_require "$e2e_name" Xvfb xdotool python3 timeout cmake

e2e_session "$e2e_name"
xvfb_pid=
desk_pid=
# The session's end, for a script that sets a trap of its own.
labdesk_cleanup() {
    e2e_end_session
}

keep_shots() {
    [ -n "${E2E_KEEP:-}" ] && mkdir -p "$E2E_KEEP" && cp "$work"/shot* "$E2E_KEEP"/ 2>/dev/null
    return 0
}
fail() {
    echo "$e2e_name: $*" >&2
    keep_shots
    for f in install.log desk.out desk.err xvfb.log; do
        if [ -s "$work/$f" ]; then
            echo "--- $f" >&2
            tail -40 "$work/$f" >&2
        fi
    done
    exit 1
}
running() {
    kill -0 "$desk_pid" 2>/dev/null
}
# The pointer off the window (Xvfb draws it into its screen).
park() {
    timeout 5 xdotool mousemove 1279 1023
}

labdesk_start() {
    if [ -z "${lab_dir:-}" ]; then
        lab_dir="$work/lab"
        timeout 120 cmake --install "$build" --prefix "$lab_dir" >"$work/install.log" 2>&1 ||
            fail "cannot install the laboratory"
    fi
    [ -x "$lab_dir/labdesk" ] || fail "$lab_dir has no labdesk"
    e2e_start_xvfb "$work" || fail "Xvfb did not start"
    screen="$work/Xvfb_screen0"
    mkdir -m 700 "$work/instances"
    if command -v labdesk_prepare >/dev/null 2>&1; then
        labdesk_prepare || fail "cannot prepare the installation"
    fi
    (cd "${desk_cwd:-$lab_dir}" && PATH="$lab_dir:$PATH" SDL_AUDIODRIVER=dummy \
        LAB_WIN_INI="$work/WIN.INI" LAB_INSTANCE_DIR="$work/instances" \
        LAB_SCREEN_SIZE=1024x768 exec "${desk_program:-./labdesk}") \
        >"$work/desk.out" 2>"$work/desk.err" &
    desk_pid=$!
    window=
    find_window() {
        running || fail "labdesk ended early"
        window=$(timeout 5 xdotool search --onlyvisible --name '^labdesk$' 2>/dev/null |
            head -n 1)
        [ -n "$window" ]
    }
    e2e_wait_until 200 find_window || fail "no visible labdesk window appeared"
    sleep 1
    timeout 5 xdotool mousemove --window "$window" 0 0 || fail "xdotool mousemove failed"
    eval "$(timeout 5 xdotool getmouselocation --shell)"
    ox=$X
    oy=$Y
    park
    # The navigator opens with the desktop at a fixed place of the fresh profile's frame: its
    # list box (400 x 300, lines of 34 pixels) has its client area's top-left at (9, 97).
    lx=$((ox + 9))
    ly=$((oy + 97))
    marker_x=$((lx + 21))
    snap=0
}

labdesk_finish() {
    timeout 10 python3 "$e2e/close_window.py" "$window" || fail "cannot ask the window to close"
    ended() {
        ! running
    }
    e2e_wait_until 150 ended || fail "labdesk did not end after closing"
    wait "$desk_pid"
    status=$?
    desk_pid=
    [ $status -eq 0 ] || fail "labdesk exited with $status"
    keep_shots
}

# The middle of navigator line N.
line_y() {
    echo $((ly + 34 * $1 + 17))
}
# The text of a line at level N starts 80 pixels right of the level's indentation.
text_x() {
    echo $((lx + 34 * $1 + 100))
}
# snapshot [SECONDS]: waits, then copies the X screen to the next shot file, named in $shot.
snapshot() {
    snap=$((snap + 1))
    sleep "${1:-0.8}"
    cp "$screen" "$work/shot$snap" || fail "cannot copy the X screen"
    shot="$work/shot$snap"
}
area() {
    python3 "$e2e/screen_area.py" "$@" || fail "cannot measure the screen"
}
# shown TENTHS CHECK [ARGS...]: takes screens until CHECK (which reads $shot) succeeds, at most
# TENTHS of them about a tenth of a second apart.
shown() {
    shown_left=$1
    shift
    while [ "$shown_left" -gt 0 ]; do
        snapshot 0.1
        "$@" && return 0
        running || fail "labdesk ended"
        shown_left=$((shown_left - 1))
    done
    return 1
}
click() {
    timeout 5 xdotool mousemove "$1" "$2" click 1 || fail "xdotool click failed"
    park
}
double_click() {
    timeout 5 xdotool mousemove "$1" "$2" click --repeat 2 --delay 60 1 ||
        fail "xdotool double click failed"
    park
}
# line_text N SHOT LEVEL: dark (text) pixels in the text column of navigator line N, from where
# its text starts.
line_text() {
    y=$((ly + 34 * $1))
    area dark "$2" $(($(text_x "$3") - 20)) $((y + 8)) $((lx + 380)) $((y + 26))
}

# line_listed LINE LEVEL: navigator line LINE shows a text at the level (in $shot).
line_listed() {
    [ "$(line_text "$1" "$shot" "$2")" -gt 20 ]
}

# expand_navigator_topic SECTION NODE: in the navigator of a fresh profile expands the root
# section and its topic on line SECTION (1 mechanics, 2 thermodynamics, 3 oscillations and waves,
# 4 electricity, 5 optics, 6 quantum physics) and waits until line NODE, a place of that topic,
# is listed (the topic's first place is on line SECTION + 1).
expand_navigator_topic() {
    shown 50 line_listed 0 0 || fail "the root section is not listed"
    double_click "$(text_x 0)" "$(line_y 0)"
    shown 50 line_listed "$1" 1 || fail "topic $1 is not listed"
    click "$marker_x" "$(line_y "$1")"
    shown 50 line_listed "$2" 2 || fail "place $2 of topic $1 is not listed"
}

# open_navigator_node SECTION NODE: expand_navigator_topic, then double-clicks line NODE. The
# caller waits for what opens.
open_navigator_node() {
    expand_navigator_topic "$1" "$2"
    double_click "$(text_x 2)" "$(line_y "$2")"
}

# open_point_charges: opens the field of point charges through the navigator of a fresh profile
# (the root section, "Электричество и магнетизм", its first simulation) and waits for its force
# lines. Afterwards vl vt vr vb: the box of the force lines on the X screen.
open_point_charges() {
    open_navigator_node 4 5
    force_lines=none
    force_lines_shown() {
        running || fail "labdesk ended while opening the simulation"
        snapshot 0.3
        force_lines=$(area box "$shot" $((ox + 2)) $((oy + 75)) $((ox + 1022)) $((oy + 766)) \
            0 128 0 500)
        [ "$force_lines" != none ]
    }
    e2e_wait_until 60 force_lines_shown || fail "no simulation frame with force lines opened"
    # shellcheck disable=SC2086
    set -- $force_lines
    vl=$1
    vt=$2
    vr=$3
    vb=$4
}
