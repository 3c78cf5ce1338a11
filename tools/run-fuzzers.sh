#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds on its seeds: BUILD/fuzz/NAME.corpus
# lists them, one path a line (a directory of seed files, or a seed file made at build time).
# A crash, a sanitizer report (undefined behaviour included) or one input running longer than
# the timeout fails the run; the input is kept in BUILD/fuzz/artifacts.
# Usage: run-fuzzers.sh BUILD [SECONDS [TIMEOUT_PER_INPUT]]
set -euo pipefail
build=$1
seconds=${2:-20}
timeout=${3:-${FUZZ_TIMEOUT:-10}}
status=0
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
for f in "$build"/fuzz/*; do
    [ -x "$f" ] && [ -f "$f" ] || continue
    work=$(mktemp -d)
    seeds=0
    if [ -f "$f.corpus" ]; then
        while IFS= read -r seed || [ -n "$seed" ]; do
            if [ -d "$seed" ]; then
                cp -r "$seed"/. "$work"/
            elif [ -f "$seed" ]; then
                cp "$seed" "$work"/
            elif [ -n "$seed" ]; then
                echo "== $(basename "$f"): the seed $seed is missing"
                status=1
            fi
        done < "$f.corpus"
        seeds=$(find "$work" -type f | wc -l)
    fi
    echo "== fuzzing $(basename "$f") for ${seconds}s from $seeds seeds"
    if ! "$f" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" "$work" > "$work.log" 2>&1; then
        tail -50 "$work.log"
        echo "== the failing input is kept in $artifacts"
        status=1
    else
        tail -1 "$work.log"
    fi
    rm -rf "$work" "$work.log"
done
exit $status
