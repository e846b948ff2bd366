#!/usr/bin/env bash
# End-to-end test of vokabix-lookup --show under Wine in a virtual X server of its own:
# the tip appears at the cursor with the lookup's result, Down and Up step through the
# results, any other key ends the tool with the lookup's exit status.
# Usage: tests/e2e/lookup_show.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: lookup_show.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

lookup="$build/tools/vokabix-lookup.exe"
target="$build/e2e/capture_target.exe"
[ -f "$lookup" ] && [ -f "$target" ] ||
    { echo "lookup_show: build $build first (windows preset with tests)" >&2; exit 2; }

lookup_pid=""
cleanup() {
    [ -n "$lookup_pid" ] && kill "$lookup_pid" 2>/dev/null
    vx_wine_cleanup
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "${VOKABIX_SHOW_PREFIX:-$root/build/wine-prefix}"
# The look of the default settings.
wine reg delete 'HKCU\Software\Tandrel\Vokabix' /f >/dev/null 2>&1

checks_name=lookup_show
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

# capture_target --tip prints the text of the visible tip.
tip() { wine "$target" --tip 2>/dev/null | tr -d '\r'; }
tip_holds() { tip | grep -qF -- "$1"; }
expect_tip() {
    vx_wait_for 10 tip_holds "$1" || fail "no tip holding \"$1\" (tip: $(tip | tr '\n' '|'))"
}
lookup_ended() { ! kill -0 "$lookup_pid" 2>/dev/null; }

# Keys reach Wine only while the pointer is over one of its windows: the tip's, found by
# the text it holds (its X window's name). The tip moves to the cursor on every step.
press_over_tip() {
    local window
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)"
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
    vx_wait_for 10 lookup_ended || { fail "the tool did not end on $2"; return; }
    wait "$lookup_pid"
    local status=$?
    lookup_pid=""
    [ "$status" -eq "$3" ] || fail "exit status $status, expected $3"
    tip_holds "" && fail "the tip stayed: $(tip | tr '\n' '|')"
}

begin "the tip shows the lookup, steps with Down and Up, ends on another key"
show --at 8 "please turn it off now"
expect_tip "turn it off"
expect_tip "1/3"
press_over_tip "1/3" Down
expect_tip "2/3"
press_over_tip "2/3" Up
expect_tip "1/3"
end_with_key "1/3" Escape 0

begin "a word not found shows its sentence and ends with status 1"
show "qwxzv"
expect_tip "qwxzv"
end_with_key "qwxzv" space 1

if [ "$failures" -ne 0 ]; then
    echo "lookup_show: $failures failed"
    exit 1
fi
echo "lookup_show: all passed"
