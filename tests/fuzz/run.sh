#!/usr/bin/env bash
# Runs one fuzz target under libFuzzer for a while: tests/fuzz/run.sh TARGET SECONDS [FLAGS]
# Builds the fuzz preset first. The target starts from its corpus in the tree; what it
# finds on the way goes to build/fuzz/corpus/TARGET, crashes and broken invariants to
# build/fuzz/artifacts/TARGET/ (add such an input to tests/fuzz/corpus/TARGET once fixed).
# Extra FLAGS go to libFuzzer, e.g. -jobs=2 -workers=2.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -lt 2 ]; then
    echo "usage: tests/fuzz/run.sh TARGET SECONDS [LIBFUZZER-FLAGS]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

scripts/ensure-packages fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" >/dev/null

work=build/fuzz/corpus/$target
artifacts=build/fuzz/artifacts/$target
mkdir -p "$work" "$artifacts"
exec "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$@" "$work" "tests/fuzz/corpus/$target"
