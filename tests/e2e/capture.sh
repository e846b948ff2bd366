#!/usr/bin/env bash
# End-to-end tests of the capture under Wine in a virtual X server of their own: the real
# vokabix.exe and vxhook.dll, and capture_target.exe with an edit and a rich edit control.
# The cursor rests on a word, the translation tip appears on screen with the expected text,
# steps through its results, hides; Ctrl only; the selection through the clipboard; off.
# Usage: tests/e2e/capture.sh BUILD_DIR   (a build of the windows preset with tests)
# VOKABIX_CAPTURE_LOGPIXELS=144 runs everything at 150 %: Wine then scales the target.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init capture "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$build/e2e/capture_target.exe" \
    "$build/e2e/vx_probe.exe"
target="$build/e2e/capture_target.exe"
ready_seconds=60

if [ -n "${VOKABIX_CAPTURE_LOGPIXELS:-}" ]; then
    vx_set_logical_dpi "$VOKABIX_CAPTURE_LOGPIXELS"
    e2e_on_cleanup 'wine reg delete "HKCU\Control Panel\Desktop" /v LogPixels /f >/dev/null 2>&1'
fi

caret_line() { wine "$target" --caret 2>/dev/null | tr -d '\r'; }
caret_line_is() { [ "$(caret_line)" = "$1" ]; }
clipboard() { wine "$target" --clipboard 2>/dev/null | tr -d '\r'; }

start_all() {
    start_program "$build/bin/vokabix.exe" || return 1
    start_target || return 1
    focus_target
}

stop_all() {
    close_program
    stop_target
}

expect_clipboard_kept() {
    [ "$(clipboard)" = "kept text" ] || fail "the clipboard holds \"$(clipboard)\""
}

# Selects "again" with a double click and rests away from it, so that a translation can
# only come from the selection; no tip may come of the double click alone.
select_again_and_move_away() {
    wine "$target" --set-clipboard "kept text" >/dev/null 2>&1
    xdotool mousemove $(place edit-again) click --repeat 2 --delay 80 1
    xdotool mousemove $(place empty)
    wait_absent 3 1 tip_shown ||
        fail "a tip is shown before the selection is translated: $(tip_text | tr '\n' '|')"
}

begin "defaults"
wine reg delete "$key" /f >/dev/null 2>&1
set_dword DictIsOn 1
set_dword JustWithCtrl 0
set_dword DoubleClick 0
# Ctrl+F9 as the TranslateSelection hot key.
set_dword TranslateSelection-VK 0x78
set_dword TranslateSelection-Modifiers 2
if start_all; then
    begin "rest on a word of an edit control: the phrase first, three results"
    rest_on $(place edit-turn)
    expect_tip "turn it off"
    expect_tip "1/3"
    shot edit-tip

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
    shot rich-edit-tip

    begin "rest on a Russian word of a rich edit control"
    rest_on $(place rich-dom)
    expect_tip "home"

    begin "in navigation mode the application under the cursor gets no arrow keys"
    xdotool mousemove $(place empty)
    expect_no_tip
    xdotool mousemove $(place rich-house) click 1
    wait_until 3 caret_line_is 0 || fail "the click left the caret on line $(caret_line)"
    rest_on $(place rich-turn)
    expect_tip "1/3"
    xdotool key Down
    expect_tip "2/3"
    caret_line_is 0 || fail "the caret moved to line $(caret_line)"
    xdotool key Escape
    expect_no_tip
    xdotool key Down
    wait_until 3 caret_line_is 1 ||
        fail "outside navigation mode Down left the caret on line $(caret_line)"

    begin "the TranslateSelection hot key translates the selection and restores the clipboard"
    select_again_and_move_away
    xdotool key ctrl+F9
    expect_tip "снова"
    expect_clipboard_kept

    begin "command 139 from the tray does the same"
    select_again_and_move_away
    probe command 139 >/dev/null
    expect_tip "снова"
    expect_clipboard_kept

    begin "switched off, nothing is shown"
    look="$(tray_look)"
    probe command 140 >/dev/null
    wait_until 5 tray_look_is_not "$look" || fail "the tray icon did not change when switched off"
    rest_on $(place edit-turn)
    wait_absent 3 1.5 tip_shown || fail "a tip appeared while switched off"
fi
stop_all

begin "JustWithCtrl and DoubleClick"
# The switch above was saved at the end.
set_dword DictIsOn 1
set_dword JustWithCtrl 1
set_dword DoubleClick 1
if start_all; then
    begin "JustWithCtrl: nothing without Ctrl"
    rest_on $(place edit-turn)
    wait_absent 3 1.5 tip_shown || fail "a tip appeared without Ctrl"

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
e2e_finish
