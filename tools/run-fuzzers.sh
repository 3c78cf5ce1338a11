#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds on its seed corpus.
set -euo pipefail
build=$1
seconds=${2:-20}
status=0
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
for f in "$build"/fuzz/*; do
    [ -x "$f" ] && [ -f "$f" ] || continue
    corpus_src=$(cat "$f.corpus" 2>/dev/null || true)
    work=$(mktemp -d)
    [ -n "$corpus_src" ] && [ -d "$corpus_src" ] && cp -r "$corpus_src"/. "$work"/
    echo "== fuzzing $(basename "$f") for ${seconds}s"
    if ! "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$artifacts/" \
        "$work" > "$work.log" 2>&1; then
        tail -50 "$work.log"
        echo "== the failing input is kept in $artifacts"
        status=1
    else
        tail -1 "$work.log"
    fi
    rm -rf "$work" "$work.log"
done
exit $status
