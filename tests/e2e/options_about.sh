#!/usr/bin/env bash
# End-to-end tests of the options sheet and the About box in the real vokabix.exe under
# Wine, driven with xdotool: a change on every page reaches the registry after OK, a new hot
# key works once the sheet has closed, the tooltip page's look reaches the translation tip at
# once, start with Windows is written when the page is left and stays after Cancel, Enter in
# a hot key field cancels, and the About box's links show the hand and open their targets.
# Screenshots of every page, the tip and the About box are kept among the artefacts.
# Usage: tests/e2e/options_about.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init options_about "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/e2e/vx_probe.exe" "$build/e2e/capture_target.exe"

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
# Left behind, the start-up value would start the program in the next Wine session, and
# the resolution would hold for the other tests of this prefix.
e2e_on_cleanup 'wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1'
e2e_on_cleanup 'wine reg delete "HKCU\Control Panel\Desktop" /v LogPixels /f >/dev/null 2>&1'

dialog_title=""
# dialog_on_screen: X shows a window named as the dialog that open_dialog opened (a window
# without a window manager has no frame of X's, so its X rectangle is not Win32's).
dialog_on_screen() { [ -n "$dialog_title" ] && window_on_screen "^$dialog_title\$"; }
# dialog_shown: Win32 still has the dialog, or X still shows it.
dialog_shown() { dialog_is_open || dialog_on_screen; }
# expect_dialog_gone WHAT: the dialog leaves Win32 and the screen within 10 s.
expect_dialog_gone() {
    wait_absent 10 0.5 dialog_shown || { fail "$1"; shot "dialog-left-$failures"; return 1; }
}

# Settings of the case already in the key; the balloon would cover the sheet.
start_quiet() {
    set_dword ShowStartupMsg 0
    start_program "$build/bin/vokabix.exe"
}

# open_dialog COMMAND TITLE: the tray command once; the dialog of that title on screen.
open_dialog() {
    dialog_title=$2
    probe command "$1" >/dev/null
    wait_until 20 dialog_on_screen ||
        { fail "\"$2\" did not reach the screen (open for Win32: $(probe dialog-open))"; shot "no-dialog-$failures"; return 1; }
    [ "$(probe title)" = "$2" ] || { fail "the open dialog is '$(probe title)'"; return 1; }
}

open_sheet() {
    open_dialog 142 "Опции" || return 1
    # WS_EX_APPWINDOW: a taskbar button of its own.
    (( 0x$(probe ex-style) & 0x40000 )) || fail "the sheet is no application window"
}

# dialog_at X Y: X shows the dialog's window (its client area; Wine draws the frame) at X Y.
dialog_at() {
    local id
    for id in $(x_windows_named "^$dialog_title\$"); do
        xwininfo -id "$id" 2>/dev/null | awk -v x="$1" -v y="$2" '/Absolute upper-left X/ { ax = $NF }
            /Absolute upper-left Y/ { ay = $NF } /Map State: IsViewable/ { shown = 1 }
            END { exit !(shown && ax == x && ay == y) }' && return 0
    done
    return 1
}
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
second_window_named() { [ "$(windows_named "$1")" -gt 1 ]; }

# Moves the open window of that title, then gives its command again: still one window on
# screen, for a second at least.
move_then_command_again() {
    xdotool search --name "^$1\$" windowmove "$3" "$4" 2>/dev/null
    wait_until 5 dialog_at "$3" "$4" || fail "the window is at '$(probe rect)' for Win32, not moved to $3 $4 on screen"
    probe command "$2" >/dev/null
    wait_absent 3 1 second_window_named "$1" || fail "a second command $2 opened a second \"$1\""
    [ "$(windows_named "$1")" = 1 ] || fail "\"$1\" is no longer on screen after command $2"
}

# A click on a control, once; the caller waits for what it does.
expect_tab() { wait_until 5 tab_is "$1" || fail "tab $(probe tab) is current, expected $1"; }
# A click on the tab, as a user switches pages.
go_to_tab() {
    xdotool mousemove $(probe where-tab "$1") click 1
    expect_tab "$1"
}

shot_dialog() {
    local x y w h
    read -r x y w h <<<"$(probe rect)"
    shot "$1" "${w}x${h}+${x}+${y}"
}

text_is() { [ "$(probe text "$1")" = "$2" ]; }
expect_text() { wait_until 5 text_is "$1" "$2" || fail "control $1 shows '$(probe text "$1")', expected '$2'"; }
checked_is() { [ "$(probe checked "$1")" = "$2" ]; }
selection_is() { [ "$(probe selection "$1")" = "$2" ]; }

# The tip's mean red and blue, 0 to 255, in its middle, away from border and text edges,
# from the screen at the rectangle where X shows it.
tip_red_blue() {
    local rect
    read -r -a rect <<<"$(tip_rect)"
    [ "${#rect[@]}" = 4 ] || return 1
    shot tip-gold "${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}" >/dev/null
    import -window root png:- 2>/dev/null |
        convert png:- -crop "$((rect[2] - 6))x$((rect[3] - 6))+$((rect[0] + 3))+$((rect[1] + 3))" \
            -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*b)]' info:
}

case_every_page_and_ok() {
    wine reg delete "$key" /f >/dev/null 2>&1
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    set_dword Switch-VK 0x77
    set_dword Switch-Modifiers 2
    wine reg add "$key" /v Switch-Text /t REG_SZ /d "Ctrl + F8" /f >/dev/null 2>&1
    set_dword ToolTipFontSize 40
    start_quiet || return
    start_target || return
    open_sheet || return
    read -r _ _ sheet_width sheet_height <<<"$(probe rect)"
    # Beside the target, so that the tip can be shown while the sheet is open.
    move_then_command_again "Опции" 142 660 330

    begin "hot keys page: the stored key shown, a new one typed into the field"
    expect_text 1021 "Ctrl + F8"
    expect_text 1020 "Нет"
    click_control 1021
    xdotool key ctrl+F7
    expect_text 1021 "Ctrl + F7"
    shot_dialog page-hot-keys
    go_to_tab 1

    begin "misc page: two boxes cleared"
    checked_is 1022 1 || fail "ShowNotFound is not ticked"
    click_control 1022
    wait_until 5 checked_is 1022 0 || fail "the click did not clear the box"
    checked_is 1120 1 || fail "UIAutomation is not ticked by default"
    click_control 1120
    wait_until 5 checked_is 1120 0 || fail "the click did not clear the UI Automation box"
    checked_is 1121 1 || fail "StudyList is not ticked by default"
    shot_dialog page-misc
    go_to_tab 2

    begin "tooltip page: the font size shown clamped, the gold colours chosen"
    expect_text 1038 "21"
    selection_is 1037 1 || fail "the colours show item $(probe selection 1037)"
    click_control 1037
    xdotool key Down Return
    wait_until 5 selection_is 1037 2 || fail "the colours show item $(probe selection 1037)"
    shot_dialog page-tooltip
    go_to_tab 3

    begin "the tooltip look reaches the translation tip at once, the sheet still open"
    rest_on $(place edit-turn)
    local colours=""
    expect_tip "turn it off" 8 && colours="$(tip_red_blue)"
    if [ -z "$colours" ]; then
        fail "no colours read from the translation tip"
    else
        local red blue
        read -r red blue <<<"$colours"
        echo "  tip colour: red $red, blue $blue; screenshot: $artefacts/tip-gold.png"
        # Gold fills run from pale yellow to orange; the silver default is bluish.
        [ "$red" -gt 200 ] && [ "$blue" -lt $((red - 60)) ] ||
            fail "the tip is not gold (red $red, blue $blue)"
    fi

    begin "dictionary window page: icons only ticked, the font size one up with the arrow key"
    xdotool mousemove $(probe where 1039)
    expect_text 1038 "15"
    click_control 1039
    wait_until 5 checked_is 1039 1 || fail "the click did not tick icons only"
    click_control 1038
    xdotool key Up
    expect_text 1038 "16"
    shot_dialog page-dictionary-window

    begin "OK stores the current page and the tray saves every change"
    click_control 1
    expect_dialog_gone "OK did not close the sheet" || return
    wait_until 20 value_is DictWindowFontSize "REG_DWORD 0x10" || fail "the settings were not saved"
    expect_value Switch-VK "REG_DWORD 0x76"
    expect_value Switch-Modifiers "REG_DWORD 0x2"
    expect_value Switch-Text "REG_SZ Ctrl + F7"
    expect_value ShowNotFound "REG_DWORD 0x0"
    expect_value UIAutomation "REG_DWORD 0x0"
    expect_value ShowStartupMsg "REG_DWORD 0x0"
    expect_value ToolTipColors "REG_DWORD 0x2"
    expect_value ToolTipFontSize "REG_DWORD 0x15"
    expect_value DictsDlgIconsOnly "REG_DWORD 0x1"

    begin "the new hot key switches translation off, the old one no longer does anything"
    local look
    look="$(tray_look)"
    xdotool mousemove $(place empty)
    xdotool key ctrl+F7
    wait_until 5 tray_look_is_not "$look" || fail "the tray icon did not change on Ctrl+F7"
    # The sheet saves the settings when it closes.
    open_sheet && probe close-dialog >/dev/null
    expect_dialog_gone "the sheet did not close"
    wait_until 20 value_is DictIsOn "REG_DWORD 0x0" || fail "Ctrl+F7 did not switch translation off"
    look="$(tray_look)"
    xdotool mousemove $(place empty)
    xdotool key ctrl+F8
    wait_absent 3 1.5 tray_look_is_not "$look" || fail "the tray icon changed on the old Ctrl+F8"
    close_program
    expect_value DictIsOn "REG_DWORD 0x0"
    stop_target
}

run_value() { value_of Vokabix "$run_key"; }
run_value_written() { [ -n "$(run_value)" ]; }

case_cancel_and_start_with_windows() {
    wine reg delete "$key" /f >/dev/null 2>&1
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    set_dword Switch-VK 0x77
    set_dword Switch-Modifiers 2
    start_quiet || return

    begin "Enter in a hot key field closes the sheet as Cancel"
    open_sheet || return
    click_control 1021
    xdotool key F6
    expect_text 1021 "F6"
    xdotool key Return
    expect_dialog_gone "Enter did not close the sheet" || return
    wait_until 20 value_is ToolTipFontSize "REG_DWORD 0xf" || fail "the settings were not saved"
    expect_value Switch-VK "REG_DWORD 0x77"

    begin "start with Windows is written when its page is left and stays after Cancel"
    open_sheet || return
    go_to_tab 1
    click_control 1024
    wait_until 5 checked_is 1024 1 || fail "the click did not tick start with Windows"
    go_to_tab 2
    wait_until 5 run_value_written || fail "no Run value after leaving the page"
    xdotool key Escape
    expect_dialog_gone "Escape did not close the sheet" || return
    local program
    program="$(winepath -w "$build/bin/vokabix.exe" 2>/dev/null | tr -d '\r')"
    [ "$(run_value)" = "REG_SZ \"$program\"" ] ||
        fail "the Run value is '$(run_value)', expected '\"$program\"'"

    begin "start with Windows shown ticked, cleared with OK"
    open_sheet || return
    go_to_tab 1
    checked_is 1024 1 || fail "start with Windows is not ticked"
    click_control 1024
    wait_until 5 checked_is 1024 0 || fail "the click did not clear start with Windows"
    click_control 1
    expect_dialog_gone "OK did not close the sheet" || return
    wait_absent 5 1 run_value_written || fail "the Run value is still there: $(run_value)"
    close_program
}

# What the links open is noted by a handler of our own for http, https and mailto.
register_url_handlers() {
    local handler scheme
    handler="\"$(winepath -w "$build/e2e/vx_probe.exe" | tr -d '\r')\" note-opened \"$(winepath -w "$work/opened.txt" | tr -d '\r')\" \"%1\""
    for scheme in http https mailto; do
        wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$handler" /f >/dev/null 2>&1
    done
}
opened_holds() { grep -qxF -- "$1" <(tr -d '\r' <"$work/opened.txt" 2>/dev/null); }
handler_running() { pgrep -u "$(id -u)" -f "note-opened.*$(basename "$work")" >/dev/null; }
# A click on the link, once; its target is opened, and its handler has ended before the
# next click.
click_to_open() {
    click_control "$1"
    wait_until 15 opened_holds "$2" ||
        fail "$3 was not opened: $(cat "$work/opened.txt" 2>/dev/null)"
    wait_absent 15 0.3 handler_running || fail "the handler of $3 did not end"
}

cursor_is() { [ "$(probe cursor)" = "$1" ]; }
cursor_is_not() { ! cursor_is "$1"; }

case_about_box() {
    wine reg delete "$key" /f >/dev/null 2>&1
    register_url_handlers
    start_quiet || return

    begin "the About box opens from the tray; a second command opens no second box"
    open_dialog 143 "О программе" || return
    move_then_command_again "О программе" 143 400 200
    expect_text 1018 "https://vokabix.example.org/"
    expect_text 1019 "vokabix@example.org"
    shot_dialog about

    begin "the hand cursor over either link, not elsewhere in the box"
    local x y w h plain home mail
    read -r x y w h <<<"$(probe rect)"
    xdotool mousemove $((x + w / 2)) $((y + h * 3 / 4))
    wait_steady 3 0.3 probe cursor
    plain="$(probe cursor)"
    xdotool mousemove $(probe where 1018)
    wait_until 3 cursor_is_not "$plain"
    home="$(probe cursor)"
    xdotool mousemove $(probe where 1019)
    wait_steady 3 0.3 probe cursor
    mail="$(probe cursor)"
    [ -n "$home" ] && [ "$home" = "$mail" ] && [ "$home" != "$plain" ] ||
        fail "cursors: box $plain, home page link $home, mail link $mail"

    begin "a click on each link opens its target"
    click_to_open 1018 "https://vokabix.example.org/" "the home page"
    click_to_open 1019 "mailto:vokabix@example.org" "the mail link"
    click_control 1
    expect_dialog_gone "OK did not close the About box"

    begin "Escape closes the About box"
    open_dialog 143 "О программе" || return
    xdotool mousemove $(probe where 1018) key Escape
    expect_dialog_gone "Escape did not close the About box"
    close_program
}

# At 150 % the sheet, laid out in dialog units, grows with its font.
case_sheet_at_150_percent() {
    begin "at 150 % the sheet is half as large again"
    wine reg delete "$key" /f >/dev/null 2>&1
    vx_set_logical_dpi 144
    start_quiet || return
    open_sheet || return
    local width height
    read -r _ _ width height <<<"$(probe rect)"
    shot_dialog page-hot-keys-150-percent
    # Within a tenth of 1.5 times the size at 100 %.
    [ $((width * 20)) -ge $((sheet_width * 27)) ] && [ $((width * 20)) -le $((sheet_width * 33)) ] &&
        [ $((height * 20)) -ge $((sheet_height * 27)) ] &&
        [ $((height * 20)) -le $((sheet_height * 33)) ] ||
        fail "the sheet is ${width}x${height} at 150 %, ${sheet_width}x${sheet_height} at 100 %"
    probe close-dialog >/dev/null
    expect_dialog_gone "the sheet did not close"
    close_program
    vx_set_logical_dpi ""
}

sheet_width=0
sheet_height=0
wine reg delete "HKCU\Control Panel\Desktop" /v LogPixels /f >/dev/null 2>&1
case_every_page_and_ok
[ -n "$program_pid" ] && kill_program
case_cancel_and_start_with_windows
[ -n "$program_pid" ] && kill_program
case_about_box
[ -n "$program_pid" ] && kill_program
case_sheet_at_150_percent
[ -n "$program_pid" ] && kill_program
vx_set_logical_dpi ""
wine reg delete "$key" /f >/dev/null 2>&1
e2e_finish
