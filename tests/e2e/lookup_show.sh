#!/usr/bin/env bash
# End-to-end test of vokabix-lookup --show under Wine in a virtual X server of its own:
# the tip appears on screen at the cursor with the lookup's result, Down and Up step
# through the results, any other key ends the tool with the lookup's exit status and
# takes the tip off the screen.
# Usage: tests/e2e/lookup_show.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init lookup_show "${1:-}"
lookup="$build/tools/vokabix-lookup.exe"
need_files "$lookup" "$build/e2e/capture_target.exe"

lookup_pid=""
e2e_on_cleanup '[ -n "$lookup_pid" ] && kill "$lookup_pid" 2>/dev/null'
# The look of the default settings.
wine reg delete "$key" /f >/dev/null 2>&1

lookup_ended() { ! kill -0 "$lookup_pid" 2>/dev/null; }

# Keys reach Wine only while the pointer is over one of its windows: the tip's, found by
# the text it holds (its X window's name). The tip moves to the cursor on every step.
press_over_tip() {
    local window
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)"
    [ -n "$window" ] || { fail "no X window named \"$1\""; return 1; }
    xdotool mousemove --window "$window" 4 4 key "$2"
}
show() {
    xdotool mousemove 400 300
    wine "$lookup" --show "$@" >/dev/null 2>&1 &
    lookup_pid=$!
}
end_with_key() {
    press_over_tip "$1" "$2"
    wait_until 10 lookup_ended || { fail "the tool did not end on $2"; return; }
    wait "$lookup_pid"
    local status=$?
    lookup_pid=""
    [ "$status" -eq "$3" ] || fail "exit status $status, expected $3"
    wait_absent 5 0.5 tip_shown || fail "the tip stayed: $(tip_text | tr '\n' '|')"
}

begin "the tip shows the lookup, steps with Down and Up, ends on another key"
show --at 8 "please turn it off now"
expect_tip "turn it off" 10
expect_tip "1/3" 10
shot lookup-tip
press_over_tip "1/3" Down
expect_tip "2/3" 10
press_over_tip "2/3" Up
expect_tip "1/3" 10
end_with_key "1/3" Escape 0

begin "a word not found shows its sentence and ends with status 1"
show "qwxzv"
expect_tip "qwxzv" 10
end_with_key "qwxzv" space 1
e2e_finish
