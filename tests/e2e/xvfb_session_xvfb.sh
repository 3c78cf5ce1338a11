#!/bin/sh
# End-to-end test of the Xvfb servers of the test sessions: servers started at the same instant,
# all trying displays from the same number, each end up on a display of their own from 100 up
# (those below are left to other users), held by their own server, which answers there; and a
# server takes every connection, also one made while the last client leaves. Every wait is
# bounded.
# Usage: xvfb_session_xvfb.sh path/to/tests/e2e
set -u

e2e=${1:?usage: xvfb_session_xvfb.sh path/to/tests/e2e}
. "$e2e/xvfb_session.sh"
e2e_require xvfb_session_xvfb Xvfb xdotool timeout
e2e_session xvfb_session_xvfb
servers=6

fail() {
    echo "xvfb_session_xvfb: $*" >&2
    for i in $(seq "$servers"); do
        [ -s "$work/s$i/xvfb.log" ] && echo "--- server $i" >&2 && cat "$work/s$i/xvfb.log" >&2
    done
    exit 1
}

# Each start waits for the file "go"; subshells share the script's $$, so all begin at the same
# display number.
for i in $(seq "$servers"); do
    mkdir "$work/s$i"
    (
        while [ ! -e "$work/go" ]; do
            sleep 0.01
        done
        if e2e_start_xvfb "$work/s$i"; then
            echo "$DISPLAY $xvfb_pid" >"$work/s$i/started.new"
        else
            echo "none" >"$work/s$i/started.new"
        fi
        mv "$work/s$i/started.new" "$work/s$i/started"
    ) &
done
sleep 0.2
: >"$work/go"
all_started() {
    for i in $(seq "$servers"); do
        [ -e "$work/s$i/started" ] || return 1
    done
}
e2e_wait_until 600 all_started || fail "the servers did not start within 60 s"

displays=
for i in $(seq "$servers"); do
    read -r display pid <"$work/s$i/started"
    [ "$display" != none ] || fail "server $i did not start"
    [ "${display#:}" -ge 100 ] || fail "start $i took the display $display, below 100"
    case " $displays " in
    *" $display "*) fail "two starts share the display $display" ;;
    esac
    displays="$displays $display"
    kill -0 "$pid" 2>/dev/null || fail "the server of start $i on $display has ended"
    holder=$(tr -d ' \n' <"/tmp/.X${display#:}-lock" 2>/dev/null)
    [ "$holder" = "$pid" ] || fail "the display $display of start $i is held by '$holder', not $pid"
    DISPLAY=$display timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 ||
        fail "no server answers on $display"
done

# Clients come and go at once, as a program starts just after a check of the display ended.
set -- $displays
for j in 1 2 3 4; do
    (
        for _ in $(seq 50); do
            DISPLAY=$1 timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 || echo refused
        done >"$work/clients$j"
    ) &
done
wait
refused=$(cat "$work"/clients* | wc -l)
[ "$refused" -eq 0 ] || fail "$refused of 200 connections to $1 failed"
echo "xvfb_session_xvfb: $servers servers started at once on the displays$displays; 200 connections"
