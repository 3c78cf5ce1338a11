#!/bin/sh
# End-to-end test of the one-instance rule of the installed laboratory under Xvfb: a second start
# while labdesk runs ends with 0 and never makes a window of its own; two starts at the same
# instant, round after round, leave exactly one window and one process, the other ending with 0.
# Every wait is bounded. Usage: labdesk_instance_xvfb.sh BUILD_DIR path/to/tests/e2e
set -u
e2e_name=labdesk_instance_xvfb
build=${1:?usage: labdesk_instance_xvfb.sh BUILD_DIR path/to/tests/e2e}
e2e=${2:?usage: labdesk_instance_xvfb.sh BUILD_DIR path/to/tests/e2e}
rounds=${E2E_ROUNDS:-6}
. "$e2e/labdesk_session.sh"

watch_pid=
a_pid=
b_pid=

# A program of the laboratory started as labdesk_start does, after the line "go" is written to
# the FIFO $work/go when GATED is set.
start_desk() {
    (
        [ -n "${GATED:-}" ] && read -r _ <"$work/go"
        cd "$work/lab" && SDL_AUDIODRIVER=dummy LAB_WIN_INI="$work/WIN.INI" \
            LAB_INSTANCE_DIR="$work/instances" LAB_SCREEN_SIZE=1024x768 exec ./labdesk
    ) >"$work/$1.out" 2>"$work/$1.err" &
}
alive() {
    kill -0 "$1" 2>/dev/null
}
visible_windows() {
    timeout 5 xdotool search --onlyvisible --name '^labdesk$' 2>/dev/null | wc -l
}
# The programs that mapped a top-level window since the watcher started: window ids of one X
# client share their bits above the resource id mask (0x1fffff with Xvfb).
mapped() {
    sed -n 's/^map 0x//p' "$work/watch.log" |
        while read -r id; do printf '%x\n' $((0x$id >> 21)); done | sort -u | wc -l
}
# The log of the last watcher goes first: its "ready" would let the starts begin before the new
# watcher listens.
watch_start() {
    rm -f "$work/watch.log"
    python3 "$e2e/watch_windows.py" >"$work/watch.log" 2>&1 &
    watch_pid=$!
    watch_ready() {
        grep -qs '^ready' "$work/watch.log"
    }
    e2e_wait_until 50 watch_ready || fail "the window watcher did not start"
}
watch_stop() {
    kill "$watch_pid" 2>/dev/null
    wait "$watch_pid" 2>/dev/null
    watch_pid=
}

labdesk_start
snapshot
cp "$shot" "$work/shot_first"
# The navigator's list shows (white) while the frame is open.
navigator_shown() {
    [ "$(area count "$shot" "$lx" "$ly" $((lx + 380)) $((ly + 290)) 255 255 255)" -gt 50000 ]
}
iconic() {
    ! navigator_shown
}
# The frame made an icon with its minimise button.
click $((ox + 735)) $((oy + 12))
shown 30 iconic || fail "the frame did not become an icon"

# A second start while the first runs: it restores the first one's frame and ends without a
# window of its own.
watch_start
start_desk second
second_pid=$!
ended() {
    ! alive "$second_pid"
}
e2e_wait_until 300 ended || fail "the second start did not end"
wait "$second_pid"
status=$?
sleep 0.5
[ $status -eq 0 ] || fail "the second start exited with $status: $(cat "$work/second.err")"
[ "$(mapped)" -eq 0 ] || fail "the second start showed a window: $(cat "$work/watch.log")"
grep -q '^create' "$work/watch.log" && fail "the second start made a window: $(cat "$work/watch.log")"
watch_stop
running || fail "the first instance ended with the second"
[ "$(visible_windows)" -eq 1 ] || fail "$(visible_windows) labdesk windows after the second start"
shown 30 navigator_shown || fail "the second start did not restore the first one's frame"
cp "$shot" "$work/shot_second"
labdesk_finish

# Two starts at the same instant, released together from a FIFO.
mkfifo "$work/go"
round=1
while [ "$round" -le "$rounds" ]; do
    watch_start
    GATED=1 start_desk a
    a_pid=$!
    GATED=1 start_desk b
    b_pid=$!
    sleep 0.3
    echo go >"$work/go"
    one_left() {
        if alive "$a_pid" && alive "$b_pid"; then
            return 1
        fi
        return 0
    }
    e2e_wait_until 300 one_left || fail "round $round: both starts keep running"
    if alive "$a_pid"; then
        winner=$a_pid loser=$b_pid name=b
    else
        winner=$b_pid loser=$a_pid name=a
    fi
    wait "$loser"
    status=$?
    [ $status -eq 0 ] || fail "round $round: the start that lost exited with $status: $(cat "$work/$name.err")"
    alive "$winner" || fail "round $round: no start kept running"
    one_window() {
        [ "$(visible_windows)" -eq 1 ]
    }
    e2e_wait_until 100 one_window || fail "round $round: $(visible_windows) labdesk windows"
    # The watcher may report the map late on a busy machine; a second window would come later.
    some_mapped() {
        [ "$(mapped)" -ge 1 ]
    }
    e2e_wait_until 50 some_mapped
    sleep 0.5
    [ "$(mapped)" -eq 1 ] ||
        fail "round $round: $(mapped) programs showed a window: $(cat "$work/watch.log")"
    watch_stop
    window=$(timeout 5 xdotool search --onlyvisible --name '^labdesk$' | head -n 1)
    snapshot
    cp "$shot" "$work/shot_round$round"
    timeout 10 python3 "$e2e/close_window.py" "$window" || fail "cannot ask the window to close"
    gone() {
        ! alive "$winner"
    }
    e2e_wait_until 150 gone || fail "round $round: labdesk did not end after closing"
    wait "$winner"
    status=$?
    [ $status -eq 0 ] || fail "round $round: labdesk exited with $status"
    a_pid=
    b_pid=
    round=$((round + 1))
done
keep_shots
echo "$e2e_name: a later start and $rounds rounds of two starts at once left one window each time"
