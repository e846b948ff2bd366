#!/usr/bin/env bash
# Times vokabix-lookup against sdcv, the console dictionary of Debian, over the same Mueller
# articles (converted from the dictd files by bench/stardict_from_dictd.py), in one run:
# 10,000 words of lookup_bench's English prose, repeated, on standard input (our --batch
# --json; sdcv -x -0 -1 --data-dir DIR reading its input, and the same with -e, exact
# headwords only), and one-shot lookups as fresh processes (sdcv -n -x --data-dir DIR take),
# with Mueller alone and with the default dictionaries. sdcv is installed here as the
# baseline only (ensure-packages baseline). Each figure is the median of PASSES passes; the
# ratio is ours / sdcv's. Both keep an index cache (sdcv beside its data, ours in
# XDG_CACHE_HOME, here a scratch folder), written by a first run that no figure counts.
# Usage: bench/lookup_vs_sdcv.sh [NATIVE_BUILD [PASSES]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$(cd "${1:-$root/build/native}" && pwd)"
passes="${2:-5}"
lookup="$native/tools/vokabix-lookup"
[ -x "$lookup" ] || { echo "lookup_vs_sdcv: build vokabix-lookup in $native first" >&2; exit 2; }
"$root/scripts/ensure-packages" baseline dictionaries

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
defaults="$root/build/default-dicts"
VOKABIX_DICT="${VOKABIX_DICT:-$native/tools/vokabix-dict}" \
    "$root/scripts/install-default-dicts" "$defaults" >/dev/null
mkdir -p "$work/mueller"
# With their times: a file modified in the last seconds gets no index file.
cp -p "$defaults/mueller7.dic" "$defaults/mueller7.cfg" "$work/mueller/"
"$root/bench/stardict_from_dictd.py" /usr/share/dictd/mueller7.index "$work/stardict/dic"
# sdcv writes its index cache on the first run, and so do we: not part of any figure.
sdcv -n --data-dir "$work/stardict" take >/dev/null
export XDG_CACHE_HOME="$work/cache"
# The reversed dictionary may just have been made; its index waits until it is settled.
newest=$(stat -c %Y "$defaults"/*.dic | sort -n | tail -1)
settle=$((newest + 4 - $(date +%s)))
[ "$settle" -le 0 ] || sleep "$settle"
for dicts in "$work/mueller" "$defaults"; do "$lookup" --dicts "$dicts" take >/dev/null || true; done

# The prose's words in its order, over and over, as a reader meets them.
tr -cs "A-Za-z'" '\n' <"$root/bench/prose/english.txt" | awk 'NF' >"$work/prose-words"
awk '{ w[NR] = $0 } END { for (i = 0; i < 10000; ++i) print w[i % NR + 1] }' \
    "$work/prose-words" >"$work/words"
[ "$(wc -l <"$work/words")" -eq 10000 ] || { echo "lookup_vs_sdcv: too few words" >&2; exit 1; }

now() { date +%s%N; }
# Median of PASSES timings (ns) of "$@" run COUNT times with stdin from $input.
median_ns() {
    local count=$1 input=$2 times=()
    shift 2
    for _ in $(seq "$passes"); do
        local start end
        start=$(now)
        for _ in $(seq "$count"); do "$@" <"$input" >/dev/null; done
        end=$(now)
        times+=($(((end - start) / count)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}
ms() { awk -v ns="$1" 'BEGIN { printf "%.2f ms", ns / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
report() {
    local label=$1 ours=$2 theirs=$3
    echo "$label: vokabix-lookup $(ms "$ours"), sdcv $(ms "$theirs"), ratio $(ratio "$ours" "$theirs")"
}

sd_batch=$(median_ns 1 "$work/words" sdcv -x -0 -1 --data-dir "$work/stardict")
mu_batch=$(median_ns 1 "$work/words" "$lookup" --dicts "$work/mueller" --batch --json)
df_batch=$(median_ns 1 "$work/words" "$lookup" --dicts "$defaults" --batch --json)
# sdcv without -e tries similar words for every miss; with it, only the exact headword.
sd_exact=$(median_ns 1 "$work/words" sdcv -e -x -0 -1 --data-dir "$work/stardict")
report "10,000 words, Mueller" "$mu_batch" "$sd_batch"
report "10,000 words, default dictionaries" "$df_batch" "$sd_batch"
report "10,000 words, Mueller, against sdcv -e" "$mu_batch" "$sd_exact"

echo take >"$work/one"
sd_one=$(median_ns 20 /dev/null sdcv -n -x --data-dir "$work/stardict" take)
mu_one=$(median_ns 20 /dev/null "$lookup" --dicts "$work/mueller" take)
df_one=$(median_ns 20 /dev/null "$lookup" --dicts "$defaults" take)
report "one-shot \"take\", Mueller" "$mu_one" "$sd_one"
report "one-shot \"take\", default dictionaries" "$df_one" "$sd_one"
