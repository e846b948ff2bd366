#!/usr/bin/env bash
# The program under a long day's reading, under Wine: RESTS rests of the cursor along a line
# of an edit control of another program, with Debian's dictionaries (long articles among
# them) and stepping through the results on every fifth rest. Every EVERY rests it prints
# the program's GDI and USER objects as the system reports them (Wine reports 0), its
# top-level windows, and, from the Linux side of its Wine process, its private (anonymous)
# resident memory, address space, threads and open files: each series should stay flat.
# Not part of scripts/test (10,000 rests take about two hours).
# Usage: tests/e2e/soak.sh BUILD_DIR [RESTS] [EVERY]   (defaults 10000 and 1000)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: soak.sh BUILD_DIR [RESTS] [EVERY]}" && pwd)"
rests="${2:-10000}"
every="${3:-1000}"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
host="$build/e2e/hook_host.exe"
probe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$target" ] && [ -f "$host" ] && [ -f "$probe" ] ||
    { echo "soak: build $build first (windows preset with tests)" >&2; exit 2; }

work="$(mktemp -d)"
program_pid=""
target_pid=""
cleanup() {
    for pid in $program_pid $target_pid; do kill "$pid" 2>/dev/null; done
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

# A program folder of its own with the sample and the default dictionaries.
program="$root/build/soak-program"
mkdir -p "$program/Dicts"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
cp "$build/bin/Dicts/"* "$program/Dicts/"
"$root/scripts/install-default-dicts" "$program/Dicts" >/dev/null

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix-soak"
key='HKCU\Software\Tandrel\Vokabix'
wine reg add "$key" /v DictIsOn /t REG_DWORD /d 1 /f >/dev/null 2>&1
wine reg add "$key" /v JustWithCtrl /t REG_DWORD /d 0 /f >/dev/null 2>&1

tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }
tip_shown() { wine "$target" --tip >/dev/null 2>&1; }
wine "$program/vokabix.exe" >/dev/null 2>&1 &
program_pid=$!
vx_wait_for 60 tray_is_there || { echo "soak: no tray window" >&2; exit 1; }
wine "$probe" wait-ready 120 >/dev/null 2>&1 || { echo "soak: never ready" >&2; exit 1; }

# Words with long articles (take, set, run, hard, look, turn, make) and short ones.
line="take the set and run hard to look at it, then turn and make a house of good wood"
wine "$target" --line "$line" >"$work/places" 2>/dev/null &
target_pid=$!
vx_wait_for 20 grep -q '^empty ' "$work/places" || { echo "soak: no target" >&2; exit 1; }
tr -d '\r' <"$work/places" | grep '^word-' | cut -d' ' -f2- >"$work/words"
mapfile -t words <"$work/words"
read -r away_x away_y < <(tr -d '\r' <"$work/places" | grep '^empty ' | cut -d' ' -f2-)
xdotool mousemove "$away_x" "$away_y" click 1
sleep 0.5

sample() {
    local resources memory
    resources="$(wine "$host" resources 2>/dev/null | tr -d '\r')"
    memory="$(awk '/^(RssAnon|VmSize|Threads):/ { printf "%s %s ", $1, $2 }' \
        "/proc/$program_pid/status")"
    echo "soak: $1 rests: $resources ${memory}files $(ls "/proc/$program_pid/fd" | wc -l)"
}

missed=0
sample 0
for rest in $(seq 1 "$rests"); do
    xdotool mousemove ${words[$((rest % ${#words[@]}))]}
    sleep 0.65
    if [ $((rest % 5)) -eq 0 ]; then
        xdotool key Down Down Up
    fi
    # Now and then make sure the rests are still translated.
    if [ $((rest % 100)) -eq 0 ] && ! vx_wait_for 2 tip_shown; then
        missed=$((missed + 1))
    fi
    if [ $((rest % every)) -eq 0 ]; then
        sample "$rest"
    fi
done
echo "soak: $missed of $((rests / 100)) checked rests showed no tip"
wine "$probe" command 145 >/dev/null 2>&1
vx_wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || echo "soak: the program did not end"
