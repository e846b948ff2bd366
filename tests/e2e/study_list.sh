#!/usr/bin/env bash
# End-to-end test of the study list in the real vokabix.exe and vxhook.dll under Wine: a
# rest on a word of capture_target.exe opens its tip; Insert, pressed once, keeps the word
# in StudyList.txt of the user's data folder and the tip says so; switched off, Insert
# closes the tip as any key does and nothing is kept. The dictionary window shows the
# record in the study list's row, and Delete removes it from the file. A move onto the
# mark in the tip's corner keeps the tip, and a click there keeps the word as the key does;
# switched off, the tip has no mark and a move onto it hides it. Prints how soon after the
# key and the click the record is on disk. The exported notes and screenshots of the tips
# and the window stay in build/e2e-artefacts/study_list.
# Usage: tests/e2e/study_list.sh BUILD_DIR   (a build of the windows preset with tests;
#        VOKABIX_DICT names a native vokabix-dict for the export, else it is skipped)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init study_list "${1:-}"
target="$build/e2e/capture_target.exe"
need_files "$build/bin/vokabix.exe" "$target" "$build/e2e/vx_probe.exe" "$build/e2e/vx_dict_probe.exe"


# Stricter than the library's: Win32 has a visible tip, or X shows any window of the
# program at all.
tip_shown() {
    wine "$target" --tip >/dev/null 2>&1 ||
        [ -n "$(xdotool search --onlyvisible --class '^vokabix\.exe$' 2>/dev/null)" ]
}

appdata="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
list="$(winepath -u "$appdata" 2>/dev/null)/Vokabix/StudyList.txt"
rm -f "$list"
list_holds() { [ -f "$list" ] && grep -qF -- "$1" "$list"; }

fresh_program
set_dword DictIsOn 1
set_dword ShowStartupMsg 0

# The hook library comes into the target anew with every start of the program: the
# warm-up move, then a click that gives the target the keys, then the rest on the word.
rest_on_turn() {
    warm_up_move $(place empty)
    xdotool click 1
    xdotool mousemove $(place edit-turn)
    wait_until 10 shown_tip_holds "turn it off" ||
        { fail "no tip on screen (tip: $(tip_text | tr '\n' '|'); $(where_tips_are))"; shot no-tip; return 1; }
}

begin "the program and the capture target start"
start_program || { e2e_finish; exit; }
wine "$target" >"$work/places" 2>/dev/null &
target_pid=$!
wait_until 20 grep -q '^empty ' "$work/places" || { fail "the capture target did not start"; e2e_finish; exit; }
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"

begin "a rest on a word opens its tip"
rest_on_turn

begin "Insert, pressed once, keeps the word on disk and the tip says so"
pressed=$(e2e_now)
xdotool key Insert
wait_until 10 list_holds "turn" || fail "no record in $list"
echo "study_list: the record was on disk $((($(e2e_now) - pressed) / 1000000)) ms after the key"
wait_until 5 shown_tip_holds "Добавлено в список" ||
    fail "the tip on screen did not say so: $(tip_text | tr '\n' '|'); $(where_tips_are)"
read -r x y w h <<<"$(tip_rect)"
[ -n "${h:-}" ] && import -window root -crop "${w}x${h}+$x+$y" +repage "$artefacts/tip-added.png"
[ -f "$list" ] && tr '\t' '|' <"$list" | head -3 | sed 's/^/  record: /'

begin "the record holds the headword, the first translation line, the sentence and the program"
record="$(head -1 "$list" 2>/dev/null | tr -d '\r')"
IFS=$'\t' read -r headword form translation sentence program added <<<"$record"
# The longest phrase the dictionary holds wins, as in the tip; it was found as written.
[ "$headword" = "turn it off" ] || fail "headword '$headword'"
[ "$form" = "turn it off" ] || fail "form '$form'"
[ -n "$translation" ] || fail "no translation"
[ "$sentence" = "please turn it off now again" ] || fail "sentence '$sentence'"
[ "${program,,}" = "capture_target.exe" ] || fail "program '$program'"
[[ "$added" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}$ ]] || fail "time '$added'"
echo "  form '$form', sentence '$sentence'"

if [ -n "${VOKABIX_DICT:-}" ]; then
    begin "the export writes the notes"
    "$VOKABIX_DICT" study-export "$list" "$artefacts/notes.tsv" >/dev/null ||
        fail "study-export failed"
    sed -n 4p "$artefacts/notes.tsv" | grep -qF "<b>turn it off</b><br>please turn it off now again" ||
        fail "no note for turn it off"
    head -5 "$artefacts/notes.tsv" | sed 's/^/  tsv: /'
fi

begin "the dictionary window shows the record in the study list; Delete takes it from the file"
study_window_shown() { window_on_screen '^Список для изучения$'; }
# Some pixels of the word list's first row are nearly black: its text is drawn.
first_row_drawn() {
    local words share
    read -r -a words <<<"$(field word-list)"
    share="$(dark_share $((words[0] + 4)) $((words[1] + 3)) $((words[2] - 24)) 12)"
    awk -v d="$share" 'BEGIN { exit !(d != "" && d + 0 > 0) }'
}
show_study_list() {
    probe command 141 >/dev/null
    wait_until 20 field_is visible 1 || { fail "the dictionary window did not open"; return 1; }
    # The study list's row is the last of the dictionary list.
    click_in dictionary-list 60 17
    xdotool key End
    wait_until 10 study_window_shown ||
        { fail "X shows no window 'Список для изучения' (caption '$(field caption)')"; shot no-study-list; return 1; }
}
if show_study_list; then
    expect_field rows 1
    wait_until 5 first_row_drawn || fail "the record's row is blank on screen"
    shot study-list-window
    click_in word-list 30 8
    expect_field selected 0
    wait_until 5 field_starts translation "turn it off -|• " ||
        fail "the record does not show: '$(field translation)'"
    [[ "$(field translation)" == *"please turn it off now again"*"capture_target.exe, "* ]] ||
        fail "the record lacks its sentence or program: '$(field translation)'"
    shot study-list-record
    xdotool key Delete
    answer_message 'Удалить "turn it off" из списка для изучения?' yes
    wait_absent 5 0.5 list_holds "turn it off" || fail "the file still holds the record: $(cat "$list")"
    [ -f "$list" ] || fail "the list file is gone"
    expect_field rows 0
    expect_field translation ""
    wait_absent 5 0.5 first_row_drawn || fail "the deleted record's row is still drawn"
    shot study-list-after-delete
fi
close_program

# The mark of the default (silver) look at 100 %: a 13-pixel box in the tip's right corner
# nearest the line (the top one of a tip below the word, the bottom one of a tip above),
# inside the content's margin (4 or 6, and 1 of border) of the body, which ends 6 pixels
# (the shadow) before the window; drawn in the border's colour. mark_box: its left and top.
mark_colour='#C0C0D0'
mark_box() {
    local x y w h rest_x rest_y
    read -r x y w h <<<"$(tip_rect)"
    [ -n "${h:-}" ] || return
    read -r rest_x rest_y <<<"$(place edit-turn)"
    if [ "$y" -gt "$rest_y" ]; then
        echo "$((x + w - 26)) $((y + 5))"
    else
        echo "$((x + w - 26)) $((y + h - 24))"
    fi
}
mark_centre() {
    local left top
    read -r left top <<<"$(mark_box)"
    [ -n "${top:-}" ] && echo "$((left + 6)) $((top + 6))"
}
# mark_pixels: how many pixels of the mark's colour lie around the mark's place, inside
# the tip's border.
mark_pixels() {
    local left top
    read -r left top <<<"$(mark_box)"
    [ -n "${top:-}" ] || return
    import -window root png:- 2>/dev/null |
        convert png:- -crop "24x20+$((left - 6))+$((top - 3))" +repage \
            -fill black +opaque "$mark_colour" -fill white -opaque "$mark_colour" \
            -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
tip_hidden() { ! tip_on_screen; }
# shot_tip NAME: a screenshot of the visible tip and 10 pixels around it.
shot_tip() {
    local x y w h
    read -r x y w h <<<"$(tip_rect)"
    [ -n "${h:-}" ] && shot "$1" "$((w + 20))x$((h + 20))+$((x - 10))+$((y - 10))"
}
# expect_mark 1|0 NAME: the visible tip shows the mark, or shows none; its screenshot NAME.
expect_mark() {
    local pixels
    pixels=$(mark_pixels)
    if [ "$1" = 1 ]; then
        [ "${pixels:-0}" -ge 40 ] || fail "the tip shows no mark in its corner (${pixels:-no} pixels)"
    else
        [ "${pixels:-99}" -le 2 ] || fail "the tip shows a mark while the list is off ($pixels pixels)"
    fi
    shot_tip "$2"
}

begin "a move onto the tip's mark keeps the tip; one click there keeps the word and the tip says so"
rm -f "$list"
if start_program && rest_on_turn; then
    expect_mark 1 tip-with-mark
    read -r x y _ <<<"$(tip_rect)"
    read -r rest_x rest_y <<<"$(place edit-turn)"
    read -r mark_x mark_y <<<"$(mark_centre)"
    # One move by hand: over the target's text below the word, then onto the mark.
    xdotool mousemove $((rest_x + (mark_x - rest_x) / 4)) $((rest_y + (mark_y - rest_y) / 4)) \
        sleep 0.1 mousemove "$mark_x" "$mark_y"
    wait_absent 3 1 tip_hidden ||
        { fail "the tip closed on the way to its mark"; shot mark-tip-closed; }
    pressed=$(e2e_now)
    xdotool click 1
    wait_until 10 list_holds "turn it off" || fail "no record in $list after the click"
    echo "study_list: the record was on disk $((($(e2e_now) - pressed) / 1000000)) ms after the click"
    wait_until 5 shown_tip_holds "Добавлено в список" ||
        fail "the tip on screen did not say so: $(tip_text | tr '\n' '|'); $(where_tips_are)"
    read -r x2 y2 _ <<<"$(tip_rect)"
    [ "${x2:-}" = "$x" ] || fail "the tip moved from $x,$y to ${x2:-?},${y2:-?}"
    shot_tip tip-added-by-mark
    [ "$(grep -c . "$list")" = 1 ] || fail "the list holds $(grep -c . "$list") records"
fi
close_program

begin "switched off, Insert is an ordinary key: the tip closes and nothing is kept"
set_dword StudyList 0
e2e_on_cleanup 'wine reg delete "$key" /v StudyList /f >/dev/null 2>&1'
rm -f "$list"
if start_program && rest_on_turn; then
    expect_mark 0 tip-without-mark
    xdotool key Insert
    wait_absent 5.5 0.5 tip_shown || fail "the tip stayed: $(tip_text | tr '\n' '|')"
    wait_absent 2 1 test -e "$list" || fail "a list was written: $(cat "$list")"
fi

begin "switched off, a move onto the tip hides it"
if [ -n "$program_pid" ] && rest_on_turn; then
    read -r x y w h <<<"$(tip_rect)"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    wait_absent 5.5 0.5 tip_shown || fail "the tip stayed under the cursor: $(tip_text | tr '\n' '|')"
fi
[ -n "$program_pid" ] && close_program
e2e_finish
