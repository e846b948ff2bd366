#!/usr/bin/env bash
# Times the program's own work for one rest of the cursor on a 200-character line of an edit
# control in another process, with the ten dictionaries of lookup_bench loaded: from the
# rest timer's expiry to the tip drawn. The baseline, measured in the same run, is one empty
# message round trip to the edit control's window. Needs two builds:
#   cmake --preset native -B build/native && cmake --build build/native --target lookup_bench
#   cmake --preset windows -B build/rest-trace -DVOKABIX_REST_TRACE=ON && cmake --build build/rest-trace
# Usage: bench/rest_to_tip.sh [NATIVE_BUILD [TRACE_BUILD [PASSES]]]
# VOKABIX_REST_SETTINGS adds "Name value" settings for the run, e.g. "ToolTipShadow 0" for
# the look without a shadow, whose window has a region.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$(cd "${1:-$root/build/native}" && pwd)"
trace_build="$(cd "${2:-$root/build/rest-trace}" && pwd)"
passes="${3:-3}"
# shellcheck source=../scripts/wine-env
source "$root/scripts/wine-env"

target="$trace_build/e2e/capture_target.exe"
probe="$trace_build/e2e/vx_probe.exe"
[ -x "$native/bench/lookup_bench" ] && [ -f "$trace_build/bin/vokabix.exe" ] && [ -f "$target" ] ||
    { echo "rest_to_tip: build lookup_bench and a trace build first (see the top of $0)" >&2; exit 2; }

# The start of lookup_bench's English prose, cut to 200 characters.
line="The morning train left the station a few minutes late, and most of the passengers had"
line+=" already settled into their seats with newspapers, coffee and tired faces. Outside the"
line+=" windows the fields were still grey"
line="${line:0:200}"

work="$(mktemp -d)"
started=()
trap 'kill "${started[@]}" 2>/dev/null; vx_wine_cleanup; rm -rf "$work"' EXIT

rm -rf "$trace_build/bin/Dicts"
mkdir -p "$trace_build/bin/Dicts"
"$native/bench/lookup_bench" --write-dictionaries "$trace_build/bin/Dicts" || exit 1

vx_start_xvfb || exit 1
vx_wine_prefix "${VOKABIX_REST_PREFIX:-$root/build/wine-prefix-rest}"
key='HKCU\Software\Tandrel\Vokabix'
wine reg delete "$key" /f >/dev/null 2>&1
read -r -a extra <<<"${VOKABIX_REST_SETTINGS:-}"
settings=("DictIsOn 1" "JustWithCtrl 0" "DoubleClick 0")
for ((i = 0; i + 1 < ${#extra[@]}; i += 2)); do
    settings+=("${extra[i]} ${extra[i + 1]}")
done
for setting in "${settings[@]}"; do
    set -- $setting
    wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1
done

trace="$work/trace"
trace_windows="$(winepath -w "$trace" 2>/dev/null)"
VOKABIX_REST_TRACE_FILE="$trace_windows" wine "$trace_build/bin/vokabix.exe" >/dev/null 2>&1 &
program_pid=$!
started+=("$program_pid")
tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }
vx_wait_for 60 tray_is_there || { echo "rest_to_tip: no tray window" >&2; exit 1; }
wine "$probe" wait-ready 120 >/dev/null 2>&1 || { echo "rest_to_tip: never ready" >&2; exit 1; }
wine "$target" --line "$line" >"$work/places" 2>/dev/null &
started+=("$!")
vx_wait_for 20 grep -q '^empty ' "$work/places" || { echo "rest_to_tip: no target" >&2; exit 1; }
sleep 1
tr -d '\r' <"$work/places" | grep '^word-' >"$work/words"
read -r away_x away_y < <(tr -d '\r' <"$work/places" | grep '^empty ' | cut -d' ' -f2-)

for _ in $(seq "$passes"); do
    while read -r _ x y; do
        # Away to an empty part of the target's window, then the rest itself.
        xdotool mousemove "$away_x" "$away_y"
        sleep 0.2
        xdotool mousemove "$x" "$y"
        sleep 0.9
    done <"$work/words"
done
wine "$probe" command 145 >/dev/null 2>&1
vx_wait_for 20 sh -c "! kill -0 $program_pid 2>/dev/null"

[ -s "$trace" ] || { echo "rest_to_tip: the program wrote no trace" >&2; exit 1; }
python3 - "$trace" "$(wc -l <"$work/words")" "$passes" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
rests = [(float(r[1]), r[3] == "1", float(r[5])) for r in rows if len(r) == 6]
words, passes = int(sys.argv[2]), int(sys.argv[3])
print(f"{len(rests)} rest timer expiries over {words} words x {passes} passes")
def show(label, times, base):
    if not times:
        return
    times = sorted(times)
    median = statistics.median(times)
    p90 = times[min(len(times) - 1, int(0.9 * len(times)))]
    print(f"  {label}: {len(times)} rests, median {median:.0f} us, p90 {p90:.0f} us,"
          f" max {times[-1]:.0f} us; median {median / base:.1f}x, p90 {p90 / base:.1f}x the round trip"
          f" (goal median < 2000 us)")
base = statistics.median(r[2] for r in rests)
print(f"  baseline, one empty message round trip to the target: median {base:.0f} us")
show("tip shown", [r[0] for r in rests if r[1]], base)
show("nothing shown", [r[0] for r in rests if not r[1]], base)
PY
