#!/usr/bin/env bash
# End-to-end tests of the capture under Wine in a virtual X server of their own: the real
# vokabix.exe and vxhook.dll, and capture_target.exe with an edit and a rich edit control.
# The cursor rests on a word, the translation tip appears with the expected text, steps
# through its results, hides; Ctrl only; the selection through the clipboard; off.
# Usage: tests/e2e/capture.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: capture.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
probe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$build/bin/vxhook.dll" ] && [ -f "$target" ] &&
    [ -f "$probe" ] || { echo "capture: build $build first (windows preset with tests)" >&2; exit 2; }

program_pid=""
target_pid=""
work="$(mktemp -d)"
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "${VOKABIX_CAPTURE_PREFIX:-$root/build/wine-prefix-capture}"

key='HKCU\Software\Tandrel\Vokabix'
# VOKABIX_CAPTURE_LOGPIXELS=144 runs everything at 150 %: Wine then scales the target.
vx_set_logical_dpi "${VOKABIX_CAPTURE_LOGPIXELS:-}"
checks_name=capture
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

tip() { wine "$target" --tip 2>/dev/null | tr -d '\r'; }
tip_holds() { tip | grep -qF -- "$1"; }
no_tip() { ! wine "$target" --tip >/dev/null 2>&1; }

expect_tip() {
    vx_wait_for 5 tip_holds "$1" || fail "no tip holding \"$1\" (tip: $(tip | tr '\n' '|'))"
}
expect_no_tip() {
    vx_wait_for 3 no_tip || fail "a tip is still shown: $(tip | tr '\n' '|')"
}

# Moves to an empty part of the target window and back, so that the hook sees a move of
# more than 4 pixels (away from Wine windows it sees nothing), then rests.
rest_on() {
    xdotool mousemove $(place empty)
    sleep 0.3
    xdotool mousemove "$1" "$2"
}

caret_line() { wine "$target" --caret 2>/dev/null | tr -d '\r'; }
tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }

place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }

start_all() {
    wine "$build/bin/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 60 tray_is_there || { fail "no tray window appeared"; return 1; }
    wine "$probe" wait-ready 60 >/dev/null 2>&1 || { fail "the tray never became ready"; return 1; }
    wine "$target" >"$work/places" 2>/dev/null &
    target_pid=$!
    vx_wait_for 20 grep -q '^empty ' "$work/places" ||
        { fail "the capture target did not start"; return 1; }
    tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
    # Keys reach Wine only while one of its windows has the focus.
    xdotool mousemove $(place empty) click 1
    sleep 0.3
}

stop_all() {
    wine "$probe" command 145 >/dev/null 2>&1
    [ -n "$program_pid" ] && vx_wait_for 20 sh -c "! kill -0 $program_pid 2>/dev/null"
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wait $program_pid $target_pid 2>/dev/null
    program_pid=""
    target_pid=""
}

set_setting() { wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

expect_clipboard_kept() {
    [ "$(wine "$target" --clipboard 2>/dev/null | tr -d '\r')" = "kept text" ] ||
        fail "the clipboard holds \"$(wine "$target" --clipboard | tr -d '\r')\""
}

# Selects "again" with a double click and rests away from it, so that a translation can
# only come from the selection.
select_again_and_move_away() {
    wine "$target" --set-clipboard "kept text" >/dev/null 2>&1
    xdotool mousemove $(place edit-again) click --repeat 2 --delay 80 1
    xdotool mousemove $(place empty)
    sleep 1
    no_tip || fail "a tip is shown before the selection is translated: $(tip | tr '\n' '|')"
}

begin "defaults"
wine reg delete "$key" /f >/dev/null 2>&1
set_setting DictIsOn 1
set_setting JustWithCtrl 0
set_setting DoubleClick 0
# Ctrl+F9 as the TranslateSelection hot key.
set_setting TranslateSelection-VK 0x78
set_setting TranslateSelection-Modifiers 2
if start_all; then
    begin "rest on a word of an edit control: the phrase first, three results"
    rest_on $(place edit-turn)
    expect_tip "turn it off"
    expect_tip "1/3"

    begin "Down, Down, Up and the wheel step through the results"
    xdotool key Down
    expect_tip "2/3"
    xdotool key Down
    expect_tip "3/3"
    xdotool key Up
    expect_tip "2/3"
    xdotool click 4
    expect_tip "1/3"

    begin "another key hides the tip"
    xdotool key Escape
    expect_no_tip

    begin "moving the mouse hides the tip"
    rest_on $(place edit-turn)
    expect_tip "turn it off"
    xdotool mousemove $(place empty)
    expect_no_tip

    begin "rest on a word of a rich edit control"
    rest_on $(place rich-house)
    expect_tip "house"
    expect_tip "дом"

    begin "rest on a Russian word of a rich edit control"
    rest_on $(place rich-dom)
    expect_tip "home"

    begin "in navigation mode the application under the cursor gets no arrow keys"
    xdotool mousemove $(place empty)
    expect_no_tip
    xdotool mousemove $(place rich-house) click 1
    sleep 0.3
    [ "$(caret_line)" = 0 ] || fail "the click left the caret on line $(caret_line)"
    rest_on $(place rich-turn)
    expect_tip "1/3"
    xdotool key Down
    expect_tip "2/3"
    [ "$(caret_line)" = 0 ] || fail "the caret moved to line $(caret_line)"
    xdotool key Escape
    expect_no_tip
    xdotool key Down
    sleep 0.5
    [ "$(caret_line)" = 1 ] ||
        fail "outside navigation mode Down left the caret on line $(caret_line)"

    begin "the TranslateSelection hot key translates the selection and restores the clipboard"
    select_again_and_move_away
    xdotool key ctrl+F9
    expect_tip "снова"
    expect_clipboard_kept

    begin "command 139 from the tray does the same"
    select_again_and_move_away
    wine "$probe" command 139 >/dev/null 2>&1
    expect_tip "снова"
    expect_clipboard_kept

    begin "switched off, nothing is shown"
    wine "$probe" command 140 >/dev/null 2>&1
    sleep 0.5
    rest_on $(place edit-turn)
    sleep 1.5
    no_tip || fail "a tip appeared while switched off"
fi
stop_all

begin "JustWithCtrl and DoubleClick"
# The switch above was saved at the end.
set_setting DictIsOn 1
set_setting JustWithCtrl 1
set_setting DoubleClick 1
if start_all; then
    begin "JustWithCtrl: nothing without Ctrl"
    rest_on $(place edit-turn)
    sleep 1.5
    no_tip || fail "a tip appeared without Ctrl"

    begin "JustWithCtrl: a translation while Ctrl is held"
    xdotool keydown ctrl
    expect_tip "turn it off"
    xdotool keyup ctrl
    expect_no_tip

    begin "a double click translates the word and restores the clipboard"
    wine "$target" --set-clipboard "kept text" >/dev/null 2>&1
    xdotool mousemove $(place edit-again) click --repeat 2 --delay 80 1
    expect_tip "снова"
    expect_clipboard_kept
fi
stop_all
wine reg delete "$key" /f >/dev/null 2>&1

if [ "$failures" -gt 0 ]; then
    echo "capture: $failures check(s) failed"
    exit 1
fi
echo "capture: all checks passed"
