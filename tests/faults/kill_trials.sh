#!/usr/bin/env bash
# Kills vokabix-dict with SIGKILL at random moments while it normalizes a large dictionary
# and while it replaces one by a forced import, then counts what the next run finds:
# the old files, the new ones, a mix of both, or a lost dictionary; and whether the next
# write left any temporary behind.
#   tests/faults/kill_trials.sh [TOOL] [TRIALS] [MEGABYTES]
# Defaults: build/native/tools/vokabix-dict, 100 trials of each, 40 MB. Fails unless
# nothing was mixed, lost or left behind.
set -euo pipefail

tool=$(realpath "${1:-build/native/tools/vokabix-dict}")
trials=${2:-100}
megabytes=${3:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An unsorted 8-bit (Windows-1251) dictionary and a UTF-8 TSV source of about the same size.
LC_ALL=C awk -v limit=$((megabytes * 1024 * 1024)) -v work="$work" \
    -v word8=$'\xf1\xeb\xee\xe2\xee' -v meaning8=$'\xef\xe5\xf0\xe5\xe2\xee\xe4' \
    -v word=$'слово' -v meaning=$'перевод' '
    BEGIN {
        srand(13)
        while (size < limit) {
            number = sprintf("%07d", int(rand() * 10000000))
            extra = int(rand() * 1000000)
            line = word8 number "=" meaning8 " " extra "\t" meaning8 "\r\n"
            printf "%s", line > (work "/old.dic")
            printf "%s%sx\t%s %d\t%s\n", word, number, meaning, extra, meaning > (work "/new.tsv")
            size += length(line)
        }
    }'

now_ms() { echo $(($(date +%s%N) / 1000000)); }
sleep_ms() { sleep "$(printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)))"; }
hash_of() { if [ -e "$1" ]; then sha256sum <"$1" | cut -c1-64; else echo missing; fi; }
leftovers() { find "$1" -name '*.vxtmp' -o -name '*.new' -o -name 'vokabix.journal' | wc -l; }

# The old state of a trial folder: the dictionary "words" in code page 1251.
prepare() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$work/old.dic" "$1/words.dic"
    printf 'title=Old\r\ncodepage=1251-1251\r\n' >"$1/words.cfg"
}

# Each replaces its shell by the tool, so that a kill reaches the tool itself.
normalize() { exec "$tool" normalize --dicts "$1" words; }
import() {
    exec "$tool" import --dicts "$1" --format tsv "$work/new.tsv" --name words --title New \
        --codepage -1 --force >/dev/null
}

# One clean run gives the new state and how long a run takes.
run_trials() {
    local name=$1 action=$2
    local folder="$work/$name" oldDic oldCfg newDic newCfg start duration
    prepare "$folder"
    oldDic=$(hash_of "$folder/words.dic")
    oldCfg=$(hash_of "$folder/words.cfg")
    start=$(now_ms)
    ($action "$folder")
    duration=$(($(now_ms) - start))
    newDic=$(hash_of "$folder/words.dic")
    newCfg=$(hash_of "$folder/words.cfg")

    local old=0 new=0 mixed=0 lost=0 killed=0 left=0 trial
    for ((trial = 0; trial < trials; ++trial)); do
        prepare "$folder"
        $action "$folder" 2>/dev/null &
        local pid=$!
        sleep_ms $(((RANDOM * 32768 + RANDOM) % (duration * 12 / 10 + 1)))
        if kill -KILL "$pid" 2>/dev/null; then
            killed=$((killed + 1))
        fi
        wait "$pid" 2>/dev/null || true
        # The next start loads the set, which finishes a committed replacement.
        "$tool" list --dicts "$folder" >/dev/null
        local dic cfg
        dic=$(hash_of "$folder/words.dic")
        cfg=$(hash_of "$folder/words.cfg")
        if [ "$dic" = missing ] || [ "$cfg" = missing ]; then
            lost=$((lost + 1))
        elif [ "$dic" = "$oldDic" ] && [ "$cfg" = "$oldCfg" ]; then
            old=$((old + 1))
        elif [ "$dic" = "$newDic" ] && [ "$cfg" = "$newCfg" ]; then
            new=$((new + 1))
        else
            mixed=$((mixed + 1))
        fi
        # The next write removes what the killed one left.
        printf 'o=1\r\n' >"$folder/other.dic"
        "$tool" normalize --dicts "$folder" other
        left=$((left + $(leftovers "$folder")))
    done
    echo "$name: $trials trials (${megabytes} MB, a clean run ${duration} ms, $killed killed" \
        "before the end): old $old, new $new, mixed $mixed, lost $lost, left behind $left"
    [ $((mixed + lost + left)) -eq 0 ]
}

status=0
run_trials normalize normalize || status=1
run_trials import import || status=1
exit $status
