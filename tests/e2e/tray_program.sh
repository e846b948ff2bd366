#!/usr/bin/env bash
# End-to-end tests of the real vokabix.exe under Wine in a virtual X server of their own:
# start-up to the ready state, the single copy, the hot key, the hot keys while the options
# are open, "Закрыть", the log-off query, settings of the wrong size or type, and the menu
# at 150 %.
# Usage: tests/e2e/tray_program.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init tray_program "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/e2e/vx_probe.exe"

# reg query shows an empty REG_SZ as garbage; the export reads back right.
exported() {
    wine reg export "$key" "$work/key.reg" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r'
}


expect_saved_defaults_and_order() {
    local count
    count="$(key_listing | grep -c 'REG_')"
    [ "$count" = 28 ] || fail "$count values saved, expected 28"
    expect_value ToolTipFontSize "REG_DWORD 0xf"
    expect_value LookupVariants "REG_DWORD 0x1"
    local order="$work/program/Dicts/order"
    [ -f "$order" ] || { fail "no order file written"; return; }
    local lines
    lines="$(grep -c $'\.dic\r$' "$order")"
    [ "$lines" = 2 ] || fail "order file holds $lines dictionary lines, expected 2"
}

run_case() {
    begin "$1"
    fresh_program
    "$2"
    [ -n "$program_pid" ] && kill_program
}

case_starts_and_closes() {
    start_program || return
    rm -f "$work/program/Dicts/order"
    close_program || return
    tray_count_is 0 || fail "a tray window is left"
    expect_saved_defaults_and_order
    expect_value DictIsOn "REG_DWORD 0x1"
}

case_second_copy_ends_at_once() {
    start_program || return
    timeout 30 wine "$work/program/vokabix.exe" >/dev/null 2>&1
    local status=$?
    [ "$status" -eq 0 ] || fail "the second copy ended with $status"
    tray_count_is 1 || fail "$(probe count) tray windows, expected 1"
    close_program
    # Once the first copy is gone a new start succeeds.
    start_program || return
    close_program
}

case_icon_clicks_toggle() {
    start_program || return
    probe click left >/dev/null
    probe click left >/dev/null
    probe click left >/dev/null
    close_program || return
    expect_value DictIsOn "REG_DWORD 0x0"
}

# Starts the program with Ctrl+F8 as the Switch hot key and the pointer over the tray.
start_with_switch_hot_key() {
    set_dword Switch-VK 0x77
    set_dword Switch-Modifiers 2
    start_program || return
    point_at_tray
}

case_hot_key_switches_translation() {
    start_with_switch_hot_key || return
    xdotool key ctrl+F8
    close_program || return
    expect_value DictIsOn "REG_DWORD 0x0"
    expect_value Switch-VK "REG_DWORD 0x77"
    expect_value Switch-Modifiers "REG_DWORD 0x2"
}


case_options_turn_the_hot_keys_off_and_save() {
    start_with_switch_hot_key || return
    probe command 142 >/dev/null
    wait_until 20 dialog_is_open || { fail "the options did not open"; return; }
    # Not registered while the options are open: this press changes nothing.
    xdotool key ctrl+F8
    probe close-dialog >/dev/null
    wait_absent 20 0.5 dialog_is_open || { fail "the options did not close"; return; }
    # Saved when the options closed, after the hot keys came back, while the program runs.
    wait_until 20 value_is ToolTipFontSize "REG_DWORD 0xf" ||
        fail "the settings were not saved when the options closed"
    expect_value DictIsOn "REG_DWORD 0x1"
    point_at_tray
    xdotool key ctrl+F8
    close_program || return
    expect_value DictIsOn "REG_DWORD 0x0"
}

case_log_off_shuts_down_in_order() {
    start_program || return
    rm -f "$work/program/Dicts/order"
    [ "$(probe endsession)" = 1 ] || fail "the log-off query was not answered TRUE"
    wait_for_end || return
    tray_count_is 0 || fail "a tray window is left"
    expect_saved_defaults_and_order
}

case_values_of_wrong_size_or_type() {
    # More than 4 bytes: the default stays. Right size, other type: raw bytes are taken. A
    # value outside its choices is read, and saved, as the nearer end.
    wine reg add "$key" /v ToolTipFontSize /t REG_QWORD /d 40 /f >/dev/null 2>&1
    wine reg add "$key" /v ToolTipShadow /t REG_DWORD /d 7 /f >/dev/null 2>&1
    wine reg add "$key" /v DictIsOn /t REG_BINARY /d 00000000 /f >/dev/null 2>&1
    wine reg add "$key" /v Switch-VK /t REG_DWORD /d 0x10075 /f >/dev/null 2>&1
    wine reg add "$key" /v Switch-Text /t REG_SZ /d "$(printf 'x%.0s' $(seq 120))" /f \
        >/dev/null 2>&1
    start_program || return
    close_program || return
    expect_value ToolTipFontSize "REG_DWORD 0xf"
    expect_value ToolTipShadow "REG_DWORD 0x2"
    expect_value DictIsOn "REG_DWORD 0x0"
    expect_value Switch-VK "REG_DWORD 0x75"
    exported | grep -qx '"Switch-Text"=""' || fail "the overlong Switch-Text was kept"
}

case_menu_at_150_percent() {
    vx_set_logical_dpi 144
    set_dword ShowStartupMsg 0
    xdotool mousemove 700 500
    if start_program && open_tray_menu; then
        shot tray-menu-150-percent
        local look
        look="$(probe menu-look)"
        echo "  menu: $look"
        read -r _ icon _ column _ bold <<<"$look"
        [ "${icon:-0}" -ge 20 ] || fail "the icons are ${icon:-?} pixels tall, not 24"
        [ "${column:-0}" -ge 34 ] || fail "the icon column is ${column:-?} pixels wide, not 36"
        awk -v b="${bold:-0}" 'BEGIN { exit !(b >= 1.3) }' ||
            fail "the default item's strokes are ${bold:-?} times those of the others, not bold"
        xdotool key Escape
        wait_absent 5 0.5 menu_on_screen || fail "the menu stayed on screen after Escape"
        close_program
    fi
    [ -n "$program_pid" ] && kill_program
    vx_set_logical_dpi ""
}

run_case "start, ready, Закрыть" case_starts_and_closes
run_case "a second copy ends at once" case_second_copy_ends_at_once
run_case "icon clicks toggle" case_icon_clicks_toggle
run_case "the Switch hot key" case_hot_key_switches_translation
run_case "the options turn the hot keys off and save" case_options_turn_the_hot_keys_off_and_save
run_case "log-off" case_log_off_shuts_down_in_order
run_case "values of wrong size or type" case_values_of_wrong_size_or_type
run_case "the menu at 150 %: bold default item, icons of 24 pixels" case_menu_at_150_percent

e2e_finish
