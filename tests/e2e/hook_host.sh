#!/usr/bin/env bash
# End-to-end tests of what the hook library and the program do to the programs they read,
# under Wine in a virtual X server of their own, with the real vokabix.exe and vxhook.dll:
# what a message costs a program with our hooks against no hook and against hooks that do
# nothing; and that a program which hangs, destroys its control or ends its thread during
# a rest never keeps vokabix waiting beyond its time-outs, nor vokabix it.
# Usage: tests/e2e/hook_host.sh BUILD_DIR [MESSAGES]   (a build of the windows preset with
#        tests; MESSAGES per measurement, default 1000000)
# VOKABIX_HOOK_COST_BOUND=0 prints the costs without holding them to their bound: on a
# machine shared with other work the ratio swings with the load.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: hook_host.sh BUILD_DIR [MESSAGES]}" && pwd)"
messages="${2:-1000000}"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

host="$build/e2e/hook_host.exe"
probe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$host" ] && [ -f "$probe" ] ||
    { echo "hook_host: build $build first (windows preset with tests)" >&2; exit 2; }

program_pid=""
host_pid=""
hooks_pid=""
target_pid=""
work="$(mktemp -d)"
cleanup() {
    [ -n "$program_pid" ] && kill -CONT "$program_pid" 2>/dev/null
    for pid in $program_pid $host_pid $hooks_pid $target_pid; do kill "$pid" 2>/dev/null; done
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix"

key='HKCU\Software\Tandrel\Vokabix'
checks_name=hook_host
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }
program_alive() { kill -0 "$program_pid" 2>/dev/null; }
# The tray window answers a sent message within MS milliseconds (a thread that waits for
# its own sent message still answers those: this shows it is alive, not that it is free).
program_answers() { wine "$host" ping VokabixTray "$1" >/dev/null 2>&1; }
tip_shown() { wine "$build/e2e/capture_target.exe" --tip >/dev/null 2>&1; }
place() { grep "^$1 " "$work/places" | tr -d '\r' | cut -d' ' -f2-; }
target_place() { grep "^$1 " "$work/target-places" | tr -d '\r' | cut -d' ' -f2-; }

start_program() {
    wine reg add "$key" /v DictIsOn /t REG_DWORD /d 1 /f >/dev/null 2>&1
    wine reg add "$key" /v JustWithCtrl /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wine "$build/bin/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 60 tray_is_there || { fail "no tray window appeared"; return 1; }
    wine "$probe" wait-ready 60 >/dev/null 2>&1 || { fail "the tray never became ready"; return 1; }
}

stop_program() {
    wine "$probe" command 145 >/dev/null 2>&1
    vx_wait_for 30 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
    wait "$program_pid" 2>/dev/null
    program_pid=""
}

# Starts the capture target; under load a fresh Wine process now and then never shows its
# window, so a second start is tried, and said.
start_target() {
    local attempt
    for attempt in 1 2; do
        wine "$build/e2e/capture_target.exe" >"$work/target-places" 2>/dev/null &
        target_pid=$!
        vx_wait_for 20 grep -q '^empty ' "$work/target-places" && return 0
        kill "$target_pid" 2>/dev/null
        wait "$target_pid" 2>/dev/null
        echo "  start $attempt of the capture target showed no window"
    done
    fail "the capture target did not start"
}

# Starts the host with KIND ACTION MS, the cursor outside it, and moves the cursor once
# inside its window, since the hook library may miss the first move into a program started
# a moment ago.
start_host() {
    xdotool mousemove 1270 790
    wine "$host" window "$@" >"$work/places" 2>/dev/null &
    host_pid=$!
    vx_wait_for 20 grep -q '^empty ' "$work/places" || { fail "the host did not start"; return 1; }
    xdotool mousemove $(place empty)
    sleep 0.5
}

stop_host() {
    kill "$host_pid" 2>/dev/null
    wait "$host_pid" 2>/dev/null
    host_pid=""
}

rest_on_turn() {
    xdotool mousemove $(place empty)
    sleep 0.3
    xdotool mousemove $(place edit-turn)
}

# The least nanoseconds per posted and per sent message of three runs: on a shared machine
# the least is the one the other load disturbed least.
measure() {
    local run
    for run in 1 2 3; do
        wine "$host" messages "$messages" 2>/dev/null | tr -d '\r'
    done >"$work/runs"
    echo "$(awk '{ print $2 }' "$work/runs" | sort -n | head -n 1)" \
        "$(awk '{ print $4 }' "$work/runs" | sort -n | head -n 1)"
}

begin "what a message costs a program: no hook, hooks that do nothing, ours"
read -r bare_posted bare_sent < <(measure)
wine "$host" null-hooks "$(winepath -w "$build/e2e/null_hook.dll" 2>/dev/null)" \
    >"$work/null-hooks" 2>/dev/null &
hooks_pid=$!
vx_wait_for 20 grep -qs hooked "$work/null-hooks" || fail "the hooks that do nothing were not set"
read -r null_posted null_sent < <(measure)
kill "$hooks_pid" 2>/dev/null
wait "$hooks_pid" 2>/dev/null
hooks_pid=""
start_program || exit 1
read -r ours_posted ours_sent < <(measure)
printf '  ns per message (least of 3 x %s)  posted  sent\n' "$messages"
printf '  no hook                              %6s  %6s\n' "$bare_posted" "$bare_sent"
printf '  hooks that do nothing                %6s  %6s\n' "$null_posted" "$null_sent"
printf '  vxhook.dll                           %6s  %6s\n' "$ours_posted" "$ours_sent"
# Under Wine any system-wide hook costs a program far more than the procedure itself (the
# system asks its server for the chain): ours may not cost more than twice what hooks that
# do nothing cost. A wait or a lookup per message would.
if [ "${VOKABIX_HOOK_COST_BOUND:-1}" != 0 ]; then
    awk -v ours="$ours_posted" -v null="$null_posted" 'BEGIN { exit !(ours <= 2 * null) }' ||
        fail "posted messages cost $ours_posted ns with our hooks, $null_posted with empty ones"
    awk -v ours="$ours_sent" -v null="$null_sent" 'BEGIN { exit !(ours <= 2 * null) }' ||
        fail "sent messages cost $ours_sent ns with our hooks, $null_sent with empty ones"
fi

begin "a host that hangs during the rest does not keep vokabix waiting"
start_target
start_host edit hang 150
grep -q '^entered' "$work/places" && fail "the host acted before the rest"
rest_on_turn
vx_wait_for 5 grep -q '^entered' "$work/places" || fail "the host never hung"
# The rest on the hung host has come and gone; a rest on another program is translated
# at once, not when the host wakes.
sleep 0.8
xdotool mousemove $(target_place empty)
sleep 0.3
xdotool mousemove $(target_place edit-turn)
vx_wait_for 2 tip_shown || fail "no tip on another program while the host hangs"
kill "$target_pid" 2>/dev/null
wait "$target_pid" 2>/dev/null
target_pid=""
# The host wakes after 4 s and is read as any other.
sleep 3
rest_on_turn
vx_wait_for 10 tip_shown || fail "no tip once the host answers again"
stop_host

begin "a host that destroys its control during the rest"
start_host edit destroy 300
rest_on_turn
sleep 1.5
program_alive || fail "vokabix ended"
program_answers 1000 || fail "vokabix does not answer"
tip_shown && fail "a tip is shown for a destroyed control"
stop_host

begin "a host whose window thread ends during the rest"
start_host edit end-thread 300
rest_on_turn
vx_wait_for 5 grep -q '^thread ended' "$work/places" || fail "the host's thread did not end"
sleep 1
program_alive || fail "vokabix ended"
program_answers 1000 || fail "vokabix does not answer"
stop_host

begin "a rich edit host that hangs before it answers: no late tip once the cursor moved on"
start_target
start_host rich hang 150
rest_on_turn
sleep 1
program_answers 1000 || fail "vokabix did not answer within 1 s while the host hangs"
xdotool mousemove $(target_place empty)
# The host wakes after 4 s and answers the request of a rest that is over.
sleep 4.5
tip_shown && fail "a tip opened for the word the cursor left"
kill "$target_pid" 2>/dev/null
wait "$target_pid" 2>/dev/null
target_pid=""
stop_host

begin "vokabix stopped while a rich edit host answers does not keep the host waiting"
# The host hangs from 150 ms after the cursor enters for 4 s; the request of the rest
# (500 ms) waits in its queue, and vokabix is stopped before the host wakes and answers.
start_host rich hang 150
rest_on_turn
sleep 1.5
kill -STOP "$program_pid"
sleep 4
ticks_before="$(grep -c '^tick' "$work/places")"
sleep 2
ticks_after="$(grep -c '^tick' "$work/places")"
[ "$ticks_after" -gt "$ticks_before" ] || fail "the host is still waiting for the stopped vokabix"
kill -CONT "$program_pid"
stop_host

begin "the program still translates afterwards"
start_host edit none 0
rest_on_turn
vx_wait_for 10 tip_shown || fail "no tip"
stop_host
stop_program

if [ "$failures" -ne 0 ]; then
    echo "hook_host: $failures check(s) failed"
    exit 1
fi
echo "hook_host: all checks passed"
