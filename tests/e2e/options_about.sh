#!/usr/bin/env bash
# End-to-end tests of the options sheet and the About box in the real vokabix.exe under
# Wine, driven with xdotool: a change on every page reaches the registry after OK, a new hot
# key works once the sheet has closed, the tooltip page's look reaches the translation tip at
# once, start with Windows is written when the page is left and stays after Cancel, Enter in
# a hot key field cancels, and the About box's links show the hand and open their targets.
# Screenshots of every page, the tip and the About box are kept under BUILD_DIR/e2e/artefacts.
# Usage: tests/e2e/options_about.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: options_about.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

probe_exe="$build/e2e/vx_probe.exe"
target="$build/e2e/capture_target.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$probe_exe" ] && [ -f "$target" ] ||
    { echo "options_about: build $build first (windows preset with tests)" >&2; exit 2; }

key='HKCU\Software\Tandrel\Vokabix'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
desktop='HKCU\Control Panel\Desktop'
shots="$build/e2e/artefacts/options"
rm -rf "$shots"
mkdir -p "$shots"
work="$(mktemp -d)"
program_pid=""
target_pid=""
cleanup() {
    # Left behind, the start-up value would start the program in the next Wine session, and
    # the resolution would hold for the other tests of this prefix.
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix"

checks_name=options_about
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
set_dword() { wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

# An empty answer is asked again: now and then a wine process dies before it prints.
value_of() {
    local answer="" attempt
    for attempt in 1 2 3; do
        answer="$(wine reg query "$2" /v "$1" 2>/dev/null | tr -d '\r' |
            awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }')"
        [ -n "$answer" ] && break
    done
    echo "$answer"
}
value_is() { [ "$(value_of "$1" "$key")" = "$2" ]; }
expect_value() {
    local actual
    actual="$(value_of "$1" "$key")"
    [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}
tray_count_is() { [ "$(probe count)" = "$1" ]; }
dialog_is_open() { [ "$(probe dialog-open)" = 1 ]; }
dialog_is_closed() { [ "$(probe dialog-open)" = 0 ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Settings of the case already in the key; the balloon would cover the sheet.
start_program() {
    set_dword ShowStartupMsg 0
    wine "$build/bin/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 30 tray_count_is 1 || { fail "no tray window appeared"; return 1; }
    probe wait-ready 30 >/dev/null || { fail "the tray never became ready"; return 1; }
}

stop_program() {
    probe command 145 >/dev/null
    vx_wait_for 30 program_ended || fail "the program did not end"
    wait "$program_pid" 2>/dev/null
    program_pid=""
}

open_sheet() {
    probe command 142 >/dev/null
    vx_wait_for 20 dialog_is_open || { fail "the options did not open"; return 1; }
    [ "$(probe title)" = "Опции" ] || { fail "the open dialog is '$(probe title)'"; return 1; }
    # WS_EX_APPWINDOW: a taskbar button of its own.
    (( 0x$(probe ex-style) & 0x40000 )) || fail "the sheet is no application window"
}

# Moves the open window of that title, then gives its command again: still one window.
move_then_command_again() {
    xdotool search --name "^$1\$" windowmove "$3" "$4" 2>/dev/null
    sleep 0.5
    probe command "$2" >/dev/null
    sleep 0.5
    [ "$(xdotool search --onlyvisible --name "^$1\$" | wc -l)" = 1 ] ||
        fail "a second command $2 opened a second \"$1\""
}

click_control() { xdotool mousemove $(probe where "$1") click 1; sleep 0.3; }
tab_is() { [ "$(probe tab)" = "$1" ]; }
expect_tab() { vx_wait_for 5 tab_is "$1" || fail "tab $(probe tab) is current, expected $1"; }
# A click on the tab, as a user switches pages.
go_to_tab() {
    xdotool mousemove $(probe where-tab "$1") click 1
    expect_tab "$1"
}

shot() {
    import -window root "$work/screen.png" &&
        convert "$work/screen.png" -crop "$2" +repage "$shots/$1.png" &&
        echo "  screenshot: $shots/$1.png"
}
shot_dialog() {
    local x y w h
    read -r x y w h <<<"$(probe rect)"
    shot "$1" "${w}x${h}+${x}+${y}"
}

expect_text() {
    local actual
    actual="$(probe text "$1")"
    [ "$actual" = "$2" ] || fail "control $1 shows '$actual', expected '$2'"
}

place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
start_target() {
    wine "$target" >"$work/places" 2>/dev/null &
    target_pid=$!
    vx_wait_for 20 grep -q '^empty ' "$work/places" ||
        { fail "the capture target did not start"; return 1; }
    tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
}

# The tip's mean red and blue, 0 to 255, in its middle, away from border and text edges.
tip_red_blue() {
    local window x y w h
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)"
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$((X + 3)) y=$((Y + 3)) w=$((WIDTH - 6)) h=$((HEIGHT - 6))
    shot tip-gold "${WIDTH}x${HEIGHT}+${X}+${Y}" >/dev/null
    convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" -resize 1x1\! \
        -format '%[fx:int(255*r)] %[fx:int(255*b)]' info:
}

case_every_page_and_ok() {
    wine reg delete "$key" /f >/dev/null 2>&1
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    set_dword Switch-VK 0x77
    set_dword Switch-Modifiers 2
    wine reg add "$key" /v Switch-Text /t REG_SZ /d "Ctrl + F8" /f >/dev/null 2>&1
    set_dword ToolTipFontSize 40
    start_program || return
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
    [ "$(probe checked 1022)" = 1 ] || fail "ShowNotFound is not ticked"
    click_control 1022
    [ "$(probe checked 1022)" = 0 ] || fail "the click did not clear the box"
    [ "$(probe checked 1120)" = 1 ] || fail "UIAutomation is not ticked by default"
    click_control 1120
    [ "$(probe checked 1120)" = 0 ] || fail "the click did not clear the UI Automation box"
    [ "$(probe checked 1121)" = 1 ] || fail "StudyList is not ticked by default"
    shot_dialog page-misc
    go_to_tab 2

    begin "tooltip page: the font size shown clamped, the gold colours chosen"
    expect_text 1038 "21"
    [ "$(probe selection 1037)" = 1 ] || fail "the colours show item $(probe selection 1037)"
    click_control 1037
    xdotool key Down Return
    sleep 0.3
    [ "$(probe selection 1037)" = 2 ] || fail "the colours show item $(probe selection 1037)"
    shot_dialog page-tooltip
    go_to_tab 3

    begin "the tooltip look reaches the translation tip at once, the sheet still open"
    xdotool mousemove $(place empty)
    sleep 0.3
    xdotool mousemove $(place edit-turn)
    local colours=""
    vx_wait_for 8 xdotool search --onlyvisible --name "turn it off" >/dev/null 2>&1 &&
        colours="$(tip_red_blue "turn it off")"
    if [ -z "$colours" ]; then
        fail "no translation tip appeared"
    else
        local red blue
        read -r red blue <<<"$colours"
        echo "  tip colour: red $red, blue $blue; screenshot: $shots/tip-gold.png"
        # Gold fills run from pale yellow to orange; the silver default is bluish.
        [ "$red" -gt 200 ] && [ "$blue" -lt $((red - 60)) ] ||
            fail "the tip is not gold (red $red, blue $blue)"
    fi

    begin "dictionary window page: icons only ticked, the font size one up with the arrow key"
    xdotool mousemove $(probe where 1039)
    expect_text 1038 "15"
    click_control 1039
    click_control 1038
    xdotool key Up
    expect_text 1038 "16"
    shot_dialog page-dictionary-window

    begin "OK stores the current page and the tray saves every change"
    click_control 1
    vx_wait_for 20 dialog_is_closed || { fail "OK did not close the sheet"; return; }
    vx_wait_for 20 value_is DictWindowFontSize "REG_DWORD 0x10" || fail "the settings were not saved"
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
    xdotool mousemove $(place empty)
    xdotool key ctrl+F7
    sleep 0.5
    # The sheet saves the settings when it closes.
    open_sheet && probe close-dialog >/dev/null
    vx_wait_for 20 value_is DictIsOn "REG_DWORD 0x0" || fail "Ctrl+F7 did not switch translation off"
    xdotool mousemove $(place empty)
    xdotool key ctrl+F8
    sleep 0.5
    stop_program
    expect_value DictIsOn "REG_DWORD 0x0"
    kill "$target_pid" 2>/dev/null
    wait "$target_pid" 2>/dev/null
    target_pid=""
}

run_value() { value_of Vokabix "$run_key"; }
run_value_written() { [ -n "$(run_value)" ]; }

case_cancel_and_start_with_windows() {
    wine reg delete "$key" /f >/dev/null 2>&1
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    set_dword Switch-VK 0x77
    set_dword Switch-Modifiers 2
    start_program || return

    begin "Enter in a hot key field closes the sheet as Cancel"
    open_sheet || return
    click_control 1021
    xdotool key F6
    expect_text 1021 "F6"
    xdotool key Return
    vx_wait_for 10 dialog_is_closed || { fail "Enter did not close the sheet"; return; }
    vx_wait_for 20 value_is ToolTipFontSize "REG_DWORD 0xf" || fail "the settings were not saved"
    expect_value Switch-VK "REG_DWORD 0x77"

    begin "start with Windows is written when its page is left and stays after Cancel"
    open_sheet || return
    go_to_tab 1
    click_control 1024
    go_to_tab 2
    vx_wait_for 5 run_value_written || fail "no Run value after leaving the page"
    xdotool key Escape
    vx_wait_for 10 dialog_is_closed || { fail "Escape did not close the sheet"; return; }
    local program
    program="$(winepath -w "$build/bin/vokabix.exe" 2>/dev/null | tr -d '\r')"
    [ "$(run_value)" = "REG_SZ \"$program\"" ] ||
        fail "the Run value is '$(run_value)', expected '\"$program\"'"

    begin "start with Windows shown ticked, cleared with OK"
    open_sheet || return
    go_to_tab 1
    [ "$(probe checked 1024)" = 1 ] || fail "start with Windows is not ticked"
    click_control 1024
    click_control 1
    vx_wait_for 10 dialog_is_closed || { fail "OK did not close the sheet"; return; }
    run_value_written && fail "the Run value is still there: $(run_value)"
    stop_program
}

# What the links open is noted by a handler of our own for http, https and mailto.
register_url_handlers() {
    local handler
    handler="\"$(winepath -w "$probe_exe" | tr -d '\r')\" note-opened \"$(winepath -w "$work/opened.txt" | tr -d '\r')\" \"%1\""
    local scheme
    for scheme in http https mailto; do
        wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d "$handler" /f >/dev/null 2>&1
    done
}
opened_holds() { grep -qxF -- "$1" <(tr -d '\r' <"$work/opened.txt" 2>/dev/null); }
# Clicks the link until its target is opened, twice at most: under load a click that
# lands while the handler of the link before still starts can be lost, and that is said.
click_to_open() {
    click_control "$1"
    vx_wait_for 10 opened_holds "$2" && return
    echo "  $3 was not opened after a click; clicking once more"
    click_control "$1"
    vx_wait_for 10 opened_holds "$2" ||
        fail "$3 was not opened: $(cat "$work/opened.txt" 2>/dev/null)"
}

case_about_box() {
    wine reg delete "$key" /f >/dev/null 2>&1
    register_url_handlers
    start_program || return

    begin "the About box opens from the tray; a second command opens no second box"
    probe command 143 >/dev/null
    vx_wait_for 20 dialog_is_open || { fail "the About box did not open"; return; }
    [ "$(probe title)" = "О программе" ] || fail "the open dialog is '$(probe title)'"
    move_then_command_again "О программе" 143 400 200
    expect_text 1018 "https://vokabix.example.org/"
    expect_text 1019 "vokabix@example.org"
    shot_dialog about

    begin "the hand cursor over either link, not elsewhere in the box"
    local x y w h
    read -r x y w h <<<"$(probe rect)"
    xdotool mousemove $((x + w / 2)) $((y + h * 3 / 4))
    sleep 0.3
    local plain home mail
    plain="$(probe cursor)"
    xdotool mousemove $(probe where 1018)
    sleep 0.3
    home="$(probe cursor)"
    xdotool mousemove $(probe where 1019)
    sleep 0.3
    mail="$(probe cursor)"
    [ -n "$home" ] && [ "$home" = "$mail" ] && [ "$home" != "$plain" ] ||
        fail "cursors: box $plain, home page link $home, mail link $mail"

    begin "a click on each link opens its target"
    click_to_open 1018 "https://vokabix.example.org/" "the home page"
    click_to_open 1019 "mailto:vokabix@example.org" "the mail link"
    click_control 1
    vx_wait_for 10 dialog_is_closed || fail "OK did not close the About box"

    begin "Escape closes the About box"
    probe command 143 >/dev/null
    vx_wait_for 20 dialog_is_open || { fail "the About box did not open again"; return; }
    xdotool mousemove $(probe where 1018) key Escape
    vx_wait_for 10 dialog_is_closed || fail "Escape did not close the About box"
    stop_program
}

# Processes that are running keep the resolution they started with.
restart_wineserver() {
    wineserver -k >/dev/null 2>&1
    wineserver -w
    wineserver -p >/dev/null 2>&1
}

# At 150 % the sheet, laid out in dialog units, grows with its font.
case_sheet_at_150_percent() {
    begin "at 150 % the sheet is half as large again"
    wine reg delete "$key" /f >/dev/null 2>&1
    wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
    restart_wineserver
    start_program || return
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
    vx_wait_for 10 dialog_is_closed || fail "the sheet did not close"
    stop_program
    wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
    restart_wineserver
}

started=$SECONDS
sheet_width=0
sheet_height=0
wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
case_every_page_and_ok
case_cancel_and_start_with_windows
case_about_box
case_sheet_at_150_percent
wine reg delete "$key" /f >/dev/null 2>&1

echo "options_about: $failures failure(s) in $((SECONDS - started)) s"
[ "$failures" -eq 0 ]
