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
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init soak "${1:-}"
rests="${2:-10000}"
every="${3:-1000}"
host="$build/e2e/hook_host.exe"
need_files "$build/bin/vokabix.exe" "$build/e2e/capture_target.exe" "$host" "$build/e2e/vx_probe.exe"

# A program folder of its own with the sample and the default dictionaries.
program="$e2e_root/build/soak-program"
mkdir -p "$program/Dicts"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
cp "$build/bin/Dicts/"* "$program/Dicts/"
"$e2e_root/scripts/install-default-dicts" "$program/Dicts" >/dev/null

set_dword DictIsOn 1
set_dword JustWithCtrl 0
ready_seconds=120
start_program "$program/vokabix.exe" || exit 1

# Words with long articles (take, set, run, hard, look, turn, make) and short ones.
start_target --line "take the set and run hard to look at it, then turn and make a house of good wood" ||
    exit 1
grep '^word-' "$work/places" | cut -d' ' -f2- >"$work/words"
mapfile -t words <"$work/words"
focus_target
warm_up_move $(place empty)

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
    # A reader's pace: the rest (half a second) and a little reading; the load, not a wait.
    sleep 0.65
    if [ $((rest % 5)) -eq 0 ]; then
        xdotool key Down Down Up
    fi
    # Now and then make sure the rests are still translated, on screen.
    if [ $((rest % 100)) -eq 0 ] && ! wait_until 2 tip_on_screen; then
        missed=$((missed + 1))
        shot "missed-rest-$rest"
    fi
    if [ $((rest % every)) -eq 0 ]; then
        sample "$rest"
    fi
done
echo "soak: $missed of $((rests / 100)) checked rests showed no tip"
close_program
e2e_finish
