#!/usr/bin/env bash
# End-to-end test of the programs without tips in the real vokabix.exe and vxhook.dll under
# Wine: capture_target.exe gets its tip while another program is listed; typed into the
# list on the "Разное" page it gets none, neither at rest, nor from the selection key or a
# double click; taken off the list again, it gets its tip back.
# A screenshot of the page is kept under BUILD_DIR/e2e/artefacts/excluded.
# Usage: tests/e2e/excluded_programs.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: excluded_programs.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
probe_exe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$target" ] && [ -f "$probe_exe" ] ||
    { echo "excluded_programs: build $build first (windows preset with tests)" >&2; exit 2; }

key='HKCU\Software\Tandrel\Vokabix'
shots="$build/e2e/artefacts/excluded"
rm -rf "$shots"
mkdir -p "$shots"
program_pid=""
target_pid=""
work="$(mktemp -d)"
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wine reg delete "$key" /v ExcludedPrograms /f >/dev/null 2>&1
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix"

checks_name=excluded_programs
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
tip() { wine "$target" --tip 2>/dev/null | tr -d '\r'; }
tip_holds() { tip | grep -qF -- "$1"; }
no_tip() { ! wine "$target" --tip >/dev/null 2>&1; }
expect_tip() {
    vx_wait_for 5 tip_holds "$1" || fail "no tip holding \"$1\" (tip: $(tip | tr '\n' '|'))"
}
# No tip after twice the rest that opens one.
expect_no_tip_after_rest() {
    sleep 1.5
    no_tip || fail "$1: a tip is shown: $(tip | tr '\n' '|')"
}
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
rest_on() {
    xdotool mousemove $(place empty)
    sleep 0.3
    xdotool mousemove "$1" "$2"
}
tray_count_is() { [ "$(probe count)" = "$1" ]; }
dialog_is_open() { [ "$(probe dialog-open)" = 1 ]; }
dialog_is_closed() { [ "$(probe dialog-open)" = 0 ]; }
tab_is() { [ "$(probe tab)" = "$1" ]; }
click_control() { xdotool mousemove $(probe where "$1") click 1; sleep 0.3; }
value_of() {
    local answer="" attempt
    for attempt in 1 2 3; do
        answer="$(wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
            awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }')"
        [ -n "$answer" ] && break
    done
    echo "$answer"
}
value_is() { [ "$(value_of "$1")" = "$2" ]; }
set_dword() { wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

# Replaces the list on the misc page with what is typed, one name a line, and OKs.
edit_list() {
    probe command 142 >/dev/null
    vx_wait_for 20 dialog_is_open || { fail "the options did not open"; return 1; }
    xdotool mousemove $(probe where-tab 1) click 1
    vx_wait_for 5 tab_is 1 || { fail "the misc page did not come up"; return 1; }
    click_control 1041
    xdotool key ctrl+End shift+ctrl+Home Delete
    local first=1 name
    for name in "$@"; do
        [ "$first" = 1 ] || xdotool key Return
        xdotool type "$name"
        first=0
    done
    local x y w h
    read -r x y w h <<<"$(probe rect)"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/page-misc-$#.png"
    click_control 1
    vx_wait_for 20 dialog_is_closed || { fail "OK did not close the sheet"; return 1; }
}

wine reg delete "$key" /f >/dev/null 2>&1
set_dword DictIsOn 1
set_dword ShowStartupMsg 0
set_dword DoubleClick 1
# Ctrl+F9 translates the selection.
set_dword TranslateSelection-VK 0x78
set_dword TranslateSelection-Modifiers 2
wine reg add "$key" /v ExcludedPrograms /t REG_SZ /d "notepad.exe" /f >/dev/null 2>&1

wine "$build/bin/vokabix.exe" >/dev/null 2>&1 &
program_pid=$!
vx_wait_for 60 tray_count_is 1 || { echo "excluded_programs: no tray window" >&2; exit 1; }
probe wait-ready 60 >/dev/null || { echo "excluded_programs: the tray never became ready" >&2; exit 1; }
wine "$target" >"$work/places" 2>/dev/null &
target_pid=$!
vx_wait_for 20 grep -q '^empty ' "$work/places" ||
    { echo "excluded_programs: the capture target did not start" >&2; exit 1; }
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
xdotool mousemove $(place empty) click 1
sleep 0.3

begin "another program listed: the target gets its tip"
rest_on $(place edit-turn)
expect_tip "turn it off"

begin "the target typed into the list on the misc page is saved after OK"
edit_list notepad.exe CAPTURE_TARGET.EXE
vx_wait_for 20 value_is ExcludedPrograms "notepad.exe;CAPTURE_TARGET.EXE" ||
    fail "ExcludedPrograms is '$(value_of ExcludedPrograms)'"

begin "a listed program gets no tip at rest"
rest_on $(place edit-turn)
expect_no_tip_after_rest "at rest"

begin "nor from the selection key or a double click"
xdotool mousemove $(place edit-again) click --repeat 2 --delay 80 1
expect_no_tip_after_rest "after a double click"
xdotool key ctrl+F9
expect_no_tip_after_rest "after the selection key"

begin "taken off the list, the target gets its tip again"
edit_list notepad.exe
vx_wait_for 20 value_is ExcludedPrograms "notepad.exe" ||
    fail "ExcludedPrograms is '$(value_of ExcludedPrograms)'"
rest_on $(place edit-turn)
expect_tip "turn it off"

probe command 145 >/dev/null
vx_wait_for 30 sh -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
wait "$program_pid" 2>/dev/null
program_pid=""

echo "excluded_programs: screenshots in $shots"
if [ "$failures" -ne 0 ]; then
    echo "excluded_programs: $failures check(s) failed"
    exit 1
fi
echo "excluded_programs: all checks passed"
