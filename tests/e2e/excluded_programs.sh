#!/usr/bin/env bash
# End-to-end test of the programs without tips in the real vokabix.exe and vxhook.dll under
# Wine: capture_target.exe gets its tip while another program is listed; typed into the
# list on the "Разное" page it gets none, neither at rest, nor from the selection key or a
# double click; taken off the list again, it gets its tip back.
# Screenshots of the page stay in build/e2e-artefacts/excluded_programs.
# Usage: tests/e2e/excluded_programs.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init excluded_programs "${1:-}"
target="$build/e2e/capture_target.exe"
need_files "$build/bin/vokabix.exe" "$target" "$build/e2e/vx_probe.exe"

e2e_on_cleanup 'wine reg delete "$key" /v ExcludedPrograms /f >/dev/null 2>&1'

# Stricter than the library's: Win32 has a visible tip, or X shows any window of the
# program at all.
tip_shown() {
    wine "$target" --tip >/dev/null 2>&1 ||
        [ -n "$(xdotool search --onlyvisible --class '^vokabix\.exe$' 2>/dev/null)" ]
}
# No tip at any moment of twice the rest that opens one.
expect_no_tip_after_rest() {
    wait_absent 2 1.5 tip_shown || { fail "$1: a tip is shown: $(tip_text | tr '\n' '|')"; shot "tip-${1// /-}"; }
}

control_text_is() { [ "$(probe text "$1")" = "$2" ]; }

# Replaces the list on the misc page with what is typed, one name a line, and OKs.
edit_list() {
    probe command 142 >/dev/null
    wait_until 20 sheet_on_screen || { fail "the options did not reach the screen"; return 1; }
    xdotool mousemove $(probe where-tab 1) click 1
    wait_until 5 tab_is 1 || { fail "the misc page did not come up"; return 1; }
    click_control 1041
    xdotool key ctrl+End shift+ctrl+Home Delete
    local first=1 name
    for name in "$@"; do
        [ "$first" = 1 ] || xdotool key Return
        xdotool type "$name"
        first=0
    done
    local typed
    typed="$(printf '%s\n' "$@")"
    wait_until 5 control_text_is 1041 "$typed" ||
        { fail "the list reads '$(probe text 1041 | tr '\n' '|')'"; return 1; }
    local x y w h
    read -r x y w h <<<"$(probe rect)"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$artefacts/page-misc-$#.png"
    click_control 1
    wait_absent 20.5 0.5 sheet_shown || { fail "OK did not take the sheet off the screen"; return 1; }
}

fresh_program
set_dword DictIsOn 1
set_dword ShowStartupMsg 0
set_dword DoubleClick 1
# Ctrl+F9 translates the selection.
set_dword TranslateSelection-VK 0x78
set_dword TranslateSelection-Modifiers 2
wine reg add "$key" /v ExcludedPrograms /t REG_SZ /d "notepad.exe" /f >/dev/null 2>&1

begin "the program and the capture target start"
start_program || { e2e_finish; exit; }
wine "$target" >"$work/places" 2>/dev/null &
target_pid=$!
wait_until 20 grep -q '^empty ' "$work/places" || { fail "the capture target did not start"; e2e_finish; exit; }
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
warm_up_move $(place empty)
xdotool click 1

begin "another program listed: the target gets its tip"
xdotool mousemove $(place edit-turn)
expect_tip "turn it off"

begin "the target typed into the list on the misc page is saved after OK"
edit_list notepad.exe CAPTURE_TARGET.EXE
wait_until 20 value_is ExcludedPrograms "REG_SZ notepad.exe;CAPTURE_TARGET.EXE" ||
    fail "ExcludedPrograms is '$(value_of ExcludedPrograms)'"

begin "a listed program gets no tip at rest"
xdotool mousemove $(place edit-turn)
expect_no_tip_after_rest "at rest"

begin "nor from the selection key or a double click"
xdotool mousemove $(place edit-again) click --repeat 2 --delay 80 1
expect_no_tip_after_rest "after a double click"
xdotool key ctrl+F9
expect_no_tip_after_rest "after the selection key"

begin "taken off the list, the target gets its tip again"
edit_list notepad.exe
wait_until 20 value_is ExcludedPrograms "REG_SZ notepad.exe" ||
    fail "ExcludedPrograms is '$(value_of ExcludedPrograms)'"
xdotool mousemove $(place edit-turn)
expect_tip "turn it off"

close_program
e2e_finish
