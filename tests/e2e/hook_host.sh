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
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init hook_host "${1:-}"
messages="${2:-1000000}"
host="$build/e2e/hook_host.exe"
need_files "$build/bin/vokabix.exe" "$host" "$build/e2e/vx_probe.exe" "$build/e2e/capture_target.exe"
ready_seconds=60

host_pid=""
hooks_pid=""
e2e_on_cleanup '[ -n "$program_pid" ] && kill -CONT "$program_pid" 2>/dev/null'
e2e_on_cleanup 'for pid in $host_pid $hooks_pid; do kill "$pid" 2>/dev/null; done'

program_alive() { kill -0 "$program_pid" 2>/dev/null; }
# The tray window answers a sent message within MS milliseconds (a thread that waits for
# its own sent message still answers those: this shows it is alive, not that it is free).
program_answers() { wine "$host" ping VokabixTray "$1" >/dev/null 2>&1; }
host_place() { grep "^$1 " "$work/host-places" | tr -d '\r' | cut -d' ' -f2-; }
host_says() { grep -q "^$1" "$work/host-places"; }
# The host prints a tick every half second while its window thread runs.
ticks() { grep -c '^tick' "$work/host-places"; }
ticks_above() { [ "$(ticks)" -gt "$1" ]; }
# expect_host_awake: the hung host ticks again (it hangs for 4 s once entered).
expect_host_awake() {
    local asleep
    asleep="$(ticks)"
    wait_until 8 ticks_above "$asleep" || fail "the host did not wake"
}

start_vokabix() {
    set_dword DictIsOn 1
    set_dword JustWithCtrl 0
    start_program "$build/bin/vokabix.exe"
}

# Starts the host with KIND ACTION MS, the cursor outside it; once X shows its window, the
# documented warm-up move inside it, since the hook library may miss the first move into
# a program started a moment ago.
start_host() {
    xdotool mousemove 1270 790
    wine "$host" window "$@" >"$work/host-places" 2>/dev/null &
    host_pid=$!
    wait_until 20 host_says empty && wait_until 10 window_on_screen '^Hook host$' ||
        { fail "the host did not start"; return 1; }
    warm_up_move $(host_place empty)
}

stop_host() {
    kill "$host_pid" 2>/dev/null
    wait "$host_pid" 2>/dev/null
    host_pid=""
}

rest_on_turn() {
    warm_up_move $(host_place empty)
    xdotool mousemove $(host_place edit-turn)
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
wait_until 20 grep -qs hooked "$work/null-hooks" || fail "the hooks that do nothing were not set"
read -r null_posted null_sent < <(measure)
kill "$hooks_pid" 2>/dev/null
wait "$hooks_pid" 2>/dev/null
hooks_pid=""
start_vokabix || exit 1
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
host_says entered && fail "the host acted before the rest"
rest_on_turn
wait_until 5 host_says entered || fail "the host never hung"
# The program's rest on the hung host (half a second after the pointer stopped) has come
# and gone: nothing outside the program shows it. A rest on another program is translated
# at once, not when the host wakes.
sleep 0.8
rest_on $(place edit-turn)
wait_until 2 tip_on_screen || fail "no tip on screen on another program while the host hangs ($(where_tips_are))"
stop_target
expect_host_awake
rest_on_turn
wait_until 10 tip_on_screen || fail "no tip on screen once the host answers again ($(where_tips_are))"
stop_host

begin "a host that destroys its control during the rest"
start_host edit destroy 300
rest_on_turn
wait_until 5 host_says entered || fail "the host did not destroy its control"
wait_absent 5 1.5 tip_shown || fail "a tip is shown for a destroyed control"
program_alive || fail "vokabix ended"
program_answers 1000 || fail "vokabix does not answer"
stop_host

begin "a host whose window thread ends during the rest"
start_host edit end-thread 300
rest_on_turn
wait_until 5 host_says 'thread ended' || fail "the host's thread did not end"
# The program's rest (half a second after the pointer stopped) reaches the window of the
# ended thread: nothing outside the program shows when.
sleep 1
program_alive || fail "vokabix ended"
program_answers 1000 || fail "vokabix does not answer"
stop_host

begin "a rich edit host that hangs before it answers: no late tip once the cursor moved on"
start_target
start_host rich hang 150
rest_on_turn
wait_until 5 host_says entered || fail "the host never hung"
# The program's rest request now waits in the hung host's queue (not seen from outside).
sleep 1
program_answers 1000 || fail "vokabix did not answer within 1 s while the host hangs"
xdotool mousemove $(place empty)
# The host wakes 4 s after it was entered and answers the request of a rest that is over.
expect_host_awake
wait_absent 3 1 tip_shown || fail "a tip opened for the word the cursor left"
stop_target
stop_host

begin "vokabix stopped while a rich edit host answers does not keep the host waiting"
# The host hangs from 150 ms after the cursor enters for 4 s; the request of the rest
# (500 ms) waits in its queue, and vokabix is stopped before the host wakes and answers.
start_host rich hang 150
rest_on_turn
wait_until 5 host_says entered || fail "the host never hung"
# As above: the rest's request reaches the queue unseen, within half a second and more.
sleep 1.5
kill -STOP "$program_pid"
expect_host_awake
woke="$(ticks)"
wait_until 4 ticks_above $((woke + 2)) || fail "the host is still waiting for the stopped vokabix"
kill -CONT "$program_pid"
stop_host

begin "the program still translates afterwards"
start_host edit none 0
rest_on_turn
wait_until 10 tip_on_screen || fail "no tip on screen ($(where_tips_are))"
stop_host
close_program
e2e_finish
