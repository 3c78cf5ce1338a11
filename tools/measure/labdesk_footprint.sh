#!/bin/sh
# Measures what labdesk costs on a desktop: starts Xvfb and labdesk from a start directory with a
# fresh profile, and reports its resident memory, threads and CPU use right after start, with the
# field of point charges (chargemap) opened through the navigator and running, and after it has
# run for MINUTES more. CPU is the share of one core over each sampling window (and over the
# whole run); the threads that used most are listed.
# Usage: labdesk_footprint.sh [-m MINUTES] [-s SECONDS] [START_DIR]
#   START_DIR  an installed laboratory (default: build/lab of this source tree, as `make install`
#              leaves it)
#   MINUTES    how long the simulation runs before the last figures (default 10)
#   SECONDS    length of each CPU sampling window (default 10)
# Needs Xvfb, xdotool and python3 (make setup installs them).
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
minutes=10
window_s=10
while getopts m:s: opt; do
    case $opt in
        m) minutes=$OPTARG ;;
        s) window_s=$OPTARG ;;
        *)
            sed -n '7,12s/^# \{0,1\}//p' "$0" >&2
            exit 2
            ;;
    esac
done
shift $((OPTIND - 1))
lab_dir=$(cd "${1:-$root/build/lab}" 2>/dev/null && pwd) || {
    echo "labdesk_footprint: no start directory ${1:-$root/build/lab} (make install makes one)" >&2
    exit 2
}
e2e="$root/tests/e2e"
e2e_name=labdesk_footprint
build=
. "$e2e/labdesk_session.sh"

hz=$(getconf CLK_TCK)
# CPU ticks (user + system) the process has used so far.
ticks() {
    sed 's/.*) //' "/proc/$desk_pid/stat" | awk '{print $12 + $13}'
}
status_field() {
    awk -v k="$1:" '$1 == k {print $2}' "/proc/$desk_pid/status"
}
# Per-thread ticks as "TICKS NAME" lines.
thread_ticks() {
    for t in /proc/"$desk_pid"/task/*; do
        [ -r "$t/stat" ] || continue
        printf '%s %s\n' "$(sed 's/.*) //' "$t/stat" | awk '{print $12 + $13}')" \
            "$(cat "$t/comm" 2>/dev/null | tr ' ' '_')"
    done
}
# report LABEL: samples for window_s seconds and prints one line of figures, then the threads
# that used most CPU in the window.
report() {
    running || fail "labdesk ended before '$1'"
    thread_ticks | sort -k2 >"$work/threads.before"
    t0=$(ticks)
    sleep "$window_s"
    running || fail "labdesk ended while measuring '$1'"
    t1=$(ticks)
    thread_ticks | sort -k2 >"$work/threads.after"
    cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$window_s" \
        'BEGIN {printf "%.1f", 100 * (b - a) / hz / s}')
    printf '%-28s RSS %6d kB   threads %3d   CPU %5s %%\n' "$1" "$(status_field VmRSS)" \
        "$(status_field Threads)" "$cpu"
    # Threads of one name are summed; names with the most ticks in the window come first.
    awk 'NR == FNR {b[$2] += $1; next} {a[$2] += $1} END {for (n in a) if (a[n] - b[n] > 0)
        printf "%d %s\n", a[n] - b[n], n}' "$work/threads.before" "$work/threads.after" |
        sort -rn | head -5 | awk -v hz="$hz" -v s="$window_s" \
        '{printf "    %-24s %5.1f %%\n", $2, 100 * $1 / hz / s}'
}

echo "labdesk_footprint: $lab_dir, Xvfb 1280x1024x24, screen 1024x768"
labdesk_start
sleep 2
report "at start"

open_point_charges
sleep 2
report "chargemap open"

run_t0=$(ticks)
sleep $((minutes * 60))
run_cpu=$(awk -v a="$run_t0" -v b="$(ticks)" -v hz="$hz" -v s=$((minutes * 60)) \
    'BEGIN {if (s > 0) printf "%.1f", 100 * (b - a) / hz / s; else print "-"}')
report "after $minutes min running"
echo "CPU over the $minutes minutes: $run_cpu %"
labdesk_finish
