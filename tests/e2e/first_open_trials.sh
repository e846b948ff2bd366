#!/usr/bin/env bash
# How often the dictionary window reaches the screen at the first request after a fresh
# start, with Debian's dictionaries: COUNT starts asking by the hot key (Ctrl+F9) and
# COUNT asking by "Словари..." in the tray menu, each request made once. A trial counts
# when X shows the window within 1 s; the time it took is printed either way. Long (about
# 10 s a trial), so not part of the suite.
# Usage: tests/e2e/first_open_trials.sh BUILD_DIR [COUNT [VOKABIX_EXE]]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init first_open_trials "${1:-}"
count=${2:-20}
program_exe="${3:-$build/bin/vokabix.exe}"
need_files "$program_exe" "$build/e2e/vx_probe.exe"

dicts="$e2e_root/build/e2e-dicts"
VOKABIX_DICT="${VOKABIX_DICT:-$e2e_root/build/native/tools/vokabix-dict}" \
    "$e2e_root/scripts/install-default-dicts" "$dicts" >/dev/null || exit 1
dictionary_window='^(Словарь|Mueller English-Russian Dictionary)$'

# A trial: a fresh start, one request, then up to 10 s for the window on screen.
trial() {
    local how=$1 started
    fresh_program
    cp "$program_exe" "$work/program/vokabix.exe"
    rm -f "$work/program/Dicts/"*
    cp "$dicts/"* "$work/program/Dicts/"
    set_dword DictionaryDlg-VK 0x78
    set_dword DictionaryDlg-Modifiers 2
    # The start-up balloon would cover the menu.
    set_dword ShowStartupMsg 0
    start_program || return 1
    point_at_tray
    if [ "$how" = hot-key ]; then
        started=$(e2e_now)
        xdotool key ctrl+F9
    else
        open_tray_menu || { close_program; return 1; }
        # The menu's items are another process's: the keys pick the second one.
        started=$(e2e_now)
        xdotool key Down Down Return
    fi
    local result=1
    wait_until 1 window_on_screen "$dictionary_window" && result=0
    wait_until 9 window_on_screen "$dictionary_window" ||
        shot "never-$how-$(date +%s)"
    echo "  $how: on screen after $(seconds_since "$started") s"
    close_program
    return $result
}

for how in ${E2E_HOW:-hot-key menu}; do
    begin "$count fresh starts asking by the $how"
    at_once=0
    for ((i = 1; i <= count; ++i)); do
        trial "$how" && at_once=$((at_once + 1))
    done
    echo "$checks_name: $how: $at_once of $count on screen within 1 s of the first request"
    [ "$at_once" -eq "$count" ] || fail "$((count - at_once)) of $count late or never"
done
e2e_finish
