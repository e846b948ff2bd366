#!/usr/bin/env bash
# Makes sources that inflate to far more memory than their size suggests and reports the
# peak memory and time of importing each: one article of millions of short lines in DSL,
# XDXF and dictd, a flood of tiny TSV entries in key order and out of it, and one TSV
# headword repeated on every line (each line merged into the first).
#   bench/hostile_imports.sh [TOOL] [MEGABYTES]
# Defaults: build/native/tools/vokabix-dict, 64 MB of text each.
set -euo pipefail

tool=$(realpath "${1:-build/native/tools/vokabix-dict}")
megabytes=${2:-64}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Dicts"

# COUNT lines of the text, on stdout (without yes | head, which fails under pipefail).
repeat() { awk -v text="$1" -v count="$2" 'BEGIN { for (i = 0; i < count; i++) print text }'; }
lines=$((megabytes * 1024 * 1024 / 4))

{ printf '#NAME "Big"\n\nword\n'; repeat $'\tab' "$lines"; } | gzip -1 >"$work/big.dsl.dz"
{
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<xdxf lang_from="ENG" lang_to="RUS" format="visual">\n<ar><k>word</k>'
    awk -v count=$((megabytes * 1024 * 1024 / 7)) 'BEGIN { for (i = 0; i < count; i++) printf "ab<br/>" }'
    printf '</ar>\n</xdxf>\n'
} | gzip -1 >"$work/big.xdxf.dz"
repeat 'ab' "$((megabytes * 1024 * 1024 / 3))" | gzip -1 >"$work/big.dict.dz"
size=$(gzip -dc "$work/big.dict.dz" | wc -c)
base64_number() {
    local value=$1 digits='' alphabet='ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'
    while :; do
        digits=${alphabet:$((value % 64)):1}$digits
        value=$((value / 64))
        [ "$value" -gt 0 ] || break
    done
    printf '%s' "$digits"
}
printf 'word\tA\t%s\n' "$(base64_number "$size")" >"$work/big.index"
awk -v count=$((megabytes * 1024 * 1024 / 12)) 'BEGIN {
    for (i = 0; i < count; i++) printf "w%07d\tt\n", i
}' >"$work/flood.tsv"
awk -v count=$((megabytes * 1024 * 1024 / 12)) 'BEGIN {
    for (i = 0; i < count; i++) printf "w%07d\tt\n", (i * 7919) % count
}' >"$work/shuffled.tsv"
awk -v count=$((megabytes * 1024 * 1024 / 12)) 'BEGIN {
    for (i = 0; i < count; i++) printf "word\tt%d\n", i
}' >"$work/repeated.tsv"

# The text is the inflated size of TEXT_FILE (the source itself unless given).
measure() {
    local name=$1 format=$2 source=$3 textFile=${4:-$3} text
    text=$(case "$textFile" in *.dz) gzip -dc "$textFile" | wc -c ;; *) wc -c <"$textFile" ;; esac)
    local report
    report=$( { /usr/bin/time -v "$tool" import --dicts "$work/Dicts" --format "$format" \
        "$source" --name "$name" --force >/dev/null; } 2>&1 || true)
    local peak seconds
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$report")
    seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' <<<"$report")
    printf '%-6s text %5d MB  peak %6d MB  %4.1fx  %8s s  %s\n' "$name" $((text / 1048576)) \
        $((peak / 1024)) "$(awk -v p="$peak" -v t="$text" 'BEGIN { print p * 1024 / t }')" \
        "$seconds" \
        "$(grep -m1 'vokabix-dict:' <<<"$report" | cut -c1-100 || echo imported)"
}

measure dsl dsl "$work/big.dsl.dz"
measure xdxf xdxf "$work/big.xdxf.dz"
measure dictd dictd "$work/big.index" "$work/big.dict.dz"
measure flood tsv "$work/flood.tsv"
measure shuffl tsv "$work/shuffled.tsv"
measure repeat tsv "$work/repeated.tsv"
