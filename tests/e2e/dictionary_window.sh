#!/usr/bin/env bash
# End-to-end tests of the dictionary window of the real vokabix.exe under Wine, with the
# Mueller dictionary imported from Debian's package beside a small one of code page 1252:
# the window on screen at the first request (hot key over another program, the tray menu,
# again after Escape) with its information tip drawn, searching as one types,
# Ctrl+Backspace, clicking a row, reordering, resizing, adding, changing and deleting words
# with every question, the edits surviving a kill right after hiding and, a second after
# they are made, with the window open, failed saves said and retried, the icons-only list,
# the on-top button and the arrow keys passed from the search field to the word list;
# transcriptions in the translation pane are drawn with real glyphs, at 100 and 150 %.
# Screenshots stay in build/e2e-artefacts/dictionary_window.
# Usage: tests/e2e/dictionary_window.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init dictionary_window "${1:-}"
dict_probe_exe="$build/e2e/vx_dict_probe.exe"
target_exe="$build/e2e/capture_target.exe"
need_files "$build/bin/vokabix.exe" "$build/e2e/vx_probe.exe" "$dict_probe_exe" "$target_exe"

dicts="$e2e_root/build/e2e-dicts"
VOKABIX_DICT="${VOKABIX_DICT:-$e2e_root/build/native/tools/vokabix-dict}" \
    "$e2e_root/scripts/install-default-dicts" "$dicts" >/dev/null || exit 1
target_pid=""
e2e_on_cleanup '[ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null'

# The failed-save case makes files immutable; whatever happens, they are freed again.
e2e_on_cleanup 'chattr -R -i "$work" 2>/dev/null'
# The missing-glyph boxes of the interface face in a rectangle of the screen, for the
# transcription letters.
boxes_in() { probe boxes-in "Microsoft Sans Serif" 2197,e6,26a,28a,259,25c "$@"; }
no_boxes_in() { [ "$(boxes_in "$@")" = 0 ]; }

# The program folder: Words (code page 1252) first, then Mueller.
fresh_dictionaries() {
    fresh_program
    rm -f "$work/program/Dicts/"*
    cp "$dicts/mueller7.dic" "$dicts/mueller7.cfg" "$work/program/Dicts/"
    printf 'apple=Apfel\r\nCat=Katze\r\ndog=Hund\r\n' >"$work/program/Dicts/words.dic"
    printf 'title=Words\r\ncodepage=1252-1252\r\n' >"$work/program/Dicts/words.cfg"
    printf 'words.dic\r\nmueller7.dic\r\n' >"$work/program/Dicts/order"
}

# The window's X name is its caption: the selected dictionary's title.
window_names='^(Словарь|Words|Mueller English-Russian Dictionary)$'
window_shown() { window_on_screen "$window_names"; }
# On screen and above the other programs' windows: what a reader sees.
window_seen() { window_on_top "$window_names"; }
# Opens the window from the tray (the command of "Словари..."), and waits for it on screen.
open_window() {
    probe command 141 >/dev/null
    wait_until 20 window_shown || { fail "the dictionary window did not reach the screen"; return 1; }
}

hot_key_taken() { [ "$(probe hot-key-taken "$1" "$2")" = 1 ]; }
use_ctrl_f9() {
    set_dword DictionaryDlg-VK 0x78
    set_dword DictionaryDlg-Modifiers 2
}

click_centre() {
    local rect
    read -r -a rect <<<"$(field "$1")"
    xdotool mousemove $((rect[0] + rect[2] / 2)) $((rect[1] + rect[3] / 2)) click 1
}
# Types into the search field, after emptying it with Ctrl+Backspace.
search_for() {
    click_in search-field 20 8
    xdotool key End ctrl+BackSpace
    xdotool type --delay 40 "$1"
}

# Wine's list view stops scrolling a few rows before the last page: near the end will do.
scrolled_to_end() {
    local state
    state="$(dict_probe state)"
    awk -F= '{ v[$1] = $2 } END { exit !(v["rows"] > 0 && v["top"] + 2 * v["per-page"] >= v["rows"]) }' \
        <<<"$state"
}

# Another program has the focus and the pointer, as when a reader asks from there.
start_other_program() {
    wine "$target_exe" >/dev/null 2>&1 &
    target_pid=$!
    wait_until 20 window_on_screen '^Capture target$' || { fail "the other program did not start"; return 1; }
    local other
    other="$(x_windows_named '^Capture target$' | head -n 1)"
    xdotool mousemove --window "$other" 300 200 click 1
}

# The window reaches the screen above the other programs within 1 s of the request: it
# opens at once for a reader; a window that X has not mapped, or one under another
# program's window, is not there for the reader.
expect_on_screen_at_once() {
    local started=$1 what=$2
    wait_until 1 window_seen && return 0
    if wait_until 20 window_seen; then
        fail "$what: the window came on top on screen only after $(seconds_since "$started") s"
    else
        fail "$what: the window never came on top on screen (Win32 visible=$(field visible); X: $(x_viewable_rects | tr '\n' ' '))"
    fi
    shot "late-$(tr ' ' - <<<"$what")"
    return 1
}

case_on_screen_at_the_first_request() {
    use_ctrl_f9
    start_program || return
    wait_until 10 hot_key_taken 2 0x78 || { fail "the program holds no Ctrl+F9"; return; }
    start_other_program || return
    local started
    started=$(e2e_now)
    xdotool key ctrl+F9
    expect_on_screen_at_once "$started" "the hot key over another program"
    expect_field caption "Words"
    shot dictionary-window-first-request

    xdotool key Escape
    wait_absent 5 1 window_shown || fail "X still shows the window after Escape"
    [ "$(field visible)" = 0 ] || fail "Escape left the window visible to Win32"
    started=$(e2e_now)
    xdotool key ctrl+F9
    expect_on_screen_at_once "$started" "the hot key after Escape"

    xdotool key Escape
    wait_absent 5 1 window_shown || fail "X still shows the window after the second Escape"
    open_tray_menu || return
    started=$(e2e_now)
    # The menu's items belong to another process: the keys pick "Словари...", the second.
    xdotool key Down Down Return
    expect_on_screen_at_once "$started" "Словари... in the tray menu"
    close_program
}

# The window opens under a pointer that rests on a dictionary row; the pointer's next
# small moves there (the first one a window can lose) show the row's information tip, drawn (not a black box) and on screen
# where Win32 has it.
case_tip_under_a_resting_pointer() {
    use_ctrl_f9
    start_program || return
    wait_until 10 hot_key_taken 2 0x78 || { fail "the program holds no Ctrl+F9"; return; }
    # Started first: without a window manager nothing raises the window above a later one.
    start_other_program || return
    open_window || return
    local list
    read -r -a list <<<"$(field dictionary-list)"
    # Keys reach Wine while the pointer is over one of its windows.
    xdotool mousemove $((list[0] + 60)) $((list[1] + 10))
    xdotool key Escape
    wait_absent 5 1 window_shown || { fail "X still shows the window after Escape"; return; }
    xdotool mousemove --window "$(x_windows_named '^Capture target$' | head -n 1)" 300 200 click 1
    xdotool mousemove $((list[0] + 60)) $((list[1] + 51))
    xdotool key ctrl+F9
    wait_until 5 window_seen || { fail "the window did not come on top on screen"; shot window-not-on-top; return; }
    warm_up_move $((list[0] + 60)) $((list[1] + 51))
    tip_is_mueller() { [[ "$(tip_text)" == *"Содержит 46 114"* ]]; }
    wait_until 10 tip_is_mueller ||
        { fail "no information tip over Mueller (tip: '$(tip_text)')"; shot no-information-tip; return; }
    wait_until 5 tip_on_screen || { fail "X shows no window at the tip's rectangle: $(where_tips_are)"; shot tip-not-on-screen; }
    local rect dark
    read -r -a rect <<<"$(tip_rect)"
    dark="$(dark_share "${rect[@]}")"
    shot information-tip-resting
    awk -v d="$dark" 'BEGIN { exit !(d != "" && d + 0 < 0.5) }' ||
        fail "the tip ${rect[*]} is ${dark} black, its text is not drawn"
    close_program
}

case_browse_search_and_reorder() {
    use_ctrl_f9
    start_program || return
    wait_until 10 hot_key_taken 2 0x78 || { fail "the program holds no Ctrl+F9"; return; }
    point_at_tray
    xdotool key ctrl+F9
    wait_until 5 window_shown || { fail "the hot key did not bring the window on screen"; return; }
    expect_field caption "Words"
    expect_field rows 3

    # Resting on a dictionary row shows its information: a documented warm-up move into
    # the window that has just appeared, then the move that rests.
    local list
    read -r -a list <<<"$(field dictionary-list)"
    warm_up_move $((list[0] + 60)) $((list[1] + 10))
    xdotool mousemove $((list[0] + 60)) $((list[1] + 51))
    tip_is_mueller() { [[ "$(tip_text)" == *"Содержит 46 114"* ]]; }
    wait_until 10 tip_is_mueller ||
        { fail "no information tip over Mueller (tip: '$(tip_text)')"; shot no-information-tip; }
    wait_until 5 tip_on_screen ||
        { fail "X shows no window at the information tip's rectangle: $(where_tips_are)"; shot tip-not-on-screen; }
    # Resting below the last row shows nothing. The pointer first leaves the list, so that
    # the tip of the row it rested on goes.
    read -r -a search <<<"$(field search-field)"
    xdotool mousemove $((search[0] + 20)) $((search[1] + 8))
    wait_absent 5 0.5 tip_shown || { fail "the tip stays after the pointer left the list: '$(tip_text)'";
        shot tip-after-leaving-list; }
    xdotool mousemove $((list[0] + 60)) $((list[1] + list[3] - 10))
    # Longer than the tip's delay: a late tip fails.
    wait_absent 3 1.5 tip_shown || { fail "a tip shows below the last row: '$(tip_text)'"; shot tip-below-rows; }

    click_in dictionary-list 60 51
    expect_field caption "Mueller English-Russian Dictionary"
    expect_field dictionary-row 1
    search_for "Apple"
    wait_until 5 field_starts translation "apple -|• " ||
        fail "no translation of apple after the pause: '$(field translation)'"
    expect_field search "Apple"
    # Its transcription in letters of a face that has them, not in the boxes of the
    # dialog's own face (under Wine "MS Shell Dlg" is drawn in Microsoft Sans Serif),
    # which the pane drew the stress mark and vowels of Mueller's transcriptions in once:
    # ↗ æ ɪ ʊ ə ɜ.
    local view
    read -r -a view <<<"$(field translation-view)"
    wait_until 3 no_boxes_in "${view[@]}" ||
        fail "the translation pane shows $(boxes_in "${view[@]}") missing-glyph box(es)"
    shot dictionary-window-transcription
    [ "$(field selected)" = "$(field top)" ] || fail "the found row is not the first visible"

    search_for "zzzzzz"
    wait_until 10 scrolled_to_end ||
        fail "the list did not scroll to its end: $(dict_probe state | grep -E '^(search|top|per-page|rows)=' | tr '\n' ' ')"
    expect_field selected -1
    expect_field translation ""
    local top
    top="$(field top)"
    shot dictionary-window-titles

    search_for "hello world"
    xdotool key Left Left Left Left Left Left ctrl+BackSpace
    expect_field search " world"

    # A click writes the row's headword into the field and searches nothing. The search
    # for " world" runs first (after the field's pause), so the top row is read after it.
    wait_steady 5 1 field top || fail "the list kept scrolling after the search"
    top="$(field top)"
    click_in word-list 30 8
    expect_field selected "$top"
    local translation headword
    translation="$(field translation)"
    headword="${translation%% -|*}"
    [ -n "$headword" ] || fail "the clicked row shows nothing"
    expect_field search "$headword"

    click_in dictionary-list 60 17
    expect_field dictionary-row 0
    xdotool key ctrl+Down
    expect_field dictionary-row 1
    expect_field caption "Words"

    # Without a window manager the X window is sized from outside.
    local rect
    read -r -a rect <<<"$(field window)"
    xdotool search --name '^Words$' windowsize $((rect[2] + 60)) $((rect[3] + 30))
    grown() { read -r -a resized <<<"$(field window)"; [ "${resized[2]}" -gt "${rect[2]}" ]; }
    wait_until 5 grown || fail "the window did not grow (${rect[2]} to ${resized[2]})"
    close_program || return
    [ "$(cat "$work/program/Dicts/order")" = $'mueller7.dic\r\nwords.dic\r' ] ||
        fail "order file: $(od -c "$work/program/Dicts/order" | head -3)"
    [ "$(value_of DictDlgCX)" = "$(printf 'REG_DWORD 0x%x' "${resized[2]}")" ] ||
        fail "DictDlgCX is $(value_of DictDlgCX), the window was ${resized[2]} wide"
    [ "$(value_of DictDlgCY)" = "$(printf 'REG_DWORD 0x%x' "${resized[3]}")" ] ||
        fail "DictDlgCY is $(value_of DictDlgCY), the window was ${resized[3]} high"
}

expected_words=$'???=\r\napple=Apfel\r\ncat=eins\tzwei\tdrei\r\nCat=Katze\r\n'
words_file_is_expected() {
    cmp -s "$work/program/Dicts/words.dic" <(printf '%s' "$expected_words")
}

case_editing_survives_a_kill() {
    start_program || return
    open_window || return
    search_for "cat"
    click_centre add
    expect_field editable 1
    expect_field search "cat"
    expect_field selected 1
    xdotool type --delay 40 "eins"
    xdotool key Return Return
    xdotool type --delay 40 "zwei"
    xdotool key Return
    xdotool type --delay 40 "drei"
    click_centre change
    expect_field editable 0
    expect_field translation "cat -|• eins|• zwei|• drei"

    search_for "cat"
    click_centre add
    answer_message 'Cлово "cat" уже есть в этом словаре' ok
    expect_field rows 4

    # xdotool switches the keymap for letters outside it and may lose the first letter
    # typed after the switch: a documented warm-up letter, wiped, then the word once.
    search_for "ж"
    xdotool key BackSpace
    xdotool type --delay 40 "кот"
    expect_field search "кот"
    click_centre add
    answer_message "Некоторые символы в добавляемом слове|не соответствуют кодировке данного словаря|и будут заменены знаком вопроса.||Добавить слово,несмотря на это?" yes
    expect_field search "???"
    expect_field editable 1
    click_centre change
    expect_field editable 0

    search_for "dog"
    expect_field selected 4
    click_centre delete
    answer_message 'Вы действительно хотите удалить слово "dog"?' yes
    expect_field rows 4
    expect_field selected 3

    # Hidden: written at once, so that a kill loses nothing.
    xdotool key Escape
    wait_absent 5 0.5 window_shown || fail "X still shows the window after Escape"
    wait_until 5 words_file_is_expected ||
        fail "hiding did not write words.dic: $(od -c "$work/program/Dicts/words.dic" | head -4)"
    kill_program
    start_program || return
    open_window || return
    search_for "cat"
    wait_until 5 field_is translation "cat -|• eins|• zwei|• drei" ||
        fail "after the restart cat reads '$(field translation)'"
    close_program || return
    words_file_is_expected || fail "words.dic after the end: $(od -c "$work/program/Dicts/words.dic" | head -4)"
}

# Mueller is UTF-16: only the one line added, the rest as it was.
only_line_added() {
    local added removed
    iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r' >"$work/before.txt"
    iconv -f UTF-16 -t UTF-8 "$2" 2>/dev/null | tr -d '\r' >"$work/after.txt" || return 1
    added="$(diff "$work/before.txt" "$work/after.txt" | grep -c '^>')"
    removed="$(diff "$work/before.txt" "$work/after.txt" | grep -c '^<')"
    [ "$added" = 1 ] && [ "$removed" = 0 ] && grep -qx "$3" "$work/after.txt"
}

case_changes_reach_the_disk_with_the_window_open() {
    local mueller="$work/program/Dicts/mueller7.dic" original="$work/mueller7.original"
    cp "$mueller" "$original"
    start_program || return
    open_window || return
    search_for "cat"
    click_centre add
    expect_field editable 1
    xdotool type --delay 40 "eins"
    click_centre change
    expect_field editable 0
    local changed
    changed=$(date +%s%N)
    expected_words=$'apple=Apfel\r\ncat=eins\r\nCat=Katze\r\ndog=Hund\r\n'
    wait_until 4 words_file_is_expected ||
        fail "words.dic not written with the window open: $(od -c "$work/program/Dicts/words.dic" | head -4)"
    echo "  words.dic seen written $((($(date +%s%N) - changed) / 1000000)) ms after the change"

    click_in dictionary-list 60 51
    expect_field caption "Mueller English-Russian Dictionary"
    search_for "zzyzxword"
    click_centre add
    expect_field editable 1
    xdotool type --delay 40 "probe"
    click_centre change
    expect_field editable 0
    changed=$(date +%s%N)
    wait_until 4 only_line_added "$original" "$mueller" "zzyzxword=probe" ||
        fail "mueller7.dic not written with the window open: $(diff "$work/before.txt" "$work/after.txt" | head -5)"
    echo "  mueller7.dic seen written $((($(date +%s%N) - changed) / 1000000)) ms after the change"
    cp "$mueller" "$work/mueller7.seen"
    expect_field visible 1
    kill_program
    cmp -s "$work/mueller7.seen" "$mueller" || fail "mueller7.dic changed after it was seen written"
    words_file_is_expected || fail "words.dic after the kill: $(od -c "$work/program/Dicts/words.dic" | head -4)"
    ls "$work/program/Dicts" | grep -q vxtmp && fail "temporaries left: $(ls "$work/program/Dicts")"
}

order_is() { [ "$(cat "$work/program/Dicts/order")" = "$1" ]; }
failure_said() {
    message_is "Не удалось сохранить изменения:|$1||Изменения не потеряны: программа попробует записать их снова."
}

# A read-only dictionary and an order file no rename may replace (immutable: the tests may
# run as root, whom no permission stops): one message names both with the reasons, nothing
# is lost, and once they are free the retry writes them.
case_failed_saves_are_said_and_retried() {
    local words="$work/program/Dicts/words.dic" order="$work/program/Dicts/order"
    # Lines of earlier runs in the same prefix must not pass for this one.
    [ -n "$(log_file)" ] && rm -f "$(log_file)"
    start_program || return
    open_window || return
    chmod a-w "$words"
    chattr +i "$words" "$order" || { fail "chattr cannot lock the files here"; return; }
    search_for "cat"
    click_centre add
    xdotool type --delay 40 "eins"
    click_centre change
    expect_field editable 0
    click_in dictionary-list 60 17
    xdotool key ctrl+Down
    expect_field dictionary-row 1
    wait_until 10 failure_said "• словарь «words» — файл только для чтения|• порядок словарей (файл order) — доступ запрещён" ||
        fail "no message of the failures (open: $(dict_probe message | tr '\n' ' '))"
    shot save-failure-message
    wait_until 5 logged "save: not saved: words (read-only), order (access denied)" ||
        fail "the log does not hold the failure: $(tail -3 "$(log_file)" 2>/dev/null)"
    dict_probe answer ok >/dev/null
    wait_absent 10 0.5 has_message || fail "the message did not close"
    order_is $'words.dic\r\nmueller7.dic\r' || fail "the locked order file changed"
    chattr -i "$words" "$order"
    chmod u+w "$words"
    expected_words=$'apple=Apfel\r\ncat=eins\r\nCat=Katze\r\ndog=Hund\r\n'
    wait_until 10 words_file_is_expected || fail "words.dic not written once free"
    wait_until 10 order_is $'mueller7.dic\r\nwords.dic\r' || fail "order not written once free"
    has_message && fail "a retry showed a message again: $(dict_probe message | tr '\n' ' ')"
    kill_program
    words_file_is_expected || fail "words.dic after the kill"
}

case_icons_only() {
    set_dword DictsDlgIconsOnly 1
    start_program || return
    open_window || return
    local list words
    read -r -a list <<<"$(field dictionary-list)"
    read -r -a words <<<"$(field word-list)"
    [ "${list[2]}" = 40 ] || fail "the icons-only list is ${list[2]} wide, expected 40"
    [ $((words[0] - list[0])) = 44 ] || fail "the word list starts $((words[0] - list[0])) from the dictionary list"
    shot dictionary-window-icons-only

    click_centre on-top
    expect_field topmost 1
    click_centre on-top
    expect_field topmost 0

    # Down from the search field selects the first visible row, then moves in the list;
    # the field keeps the focus and shows the row.
    click_in search-field 20 8
    xdotool key Down
    expect_field selected 0
    expect_field search "apple"
    xdotool key Down
    expect_field selected 1
    xdotool type --delay 40 "x"
    expect_field search "Catx"
    close_program
}

# At 150 % the translation pane still draws Mueller's transcriptions in letters: the face
# is chosen by the glyphs it has, at any size.
transcriptions_in_letters() {
    start_program || return
    open_window || return
    expect_field caption "Mueller English-Russian Dictionary"
    search_for "Apple"
    wait_until 5 field_starts translation "apple -|• " ||
        { fail "no translation of apple at 150 %: '$(field translation)'"; return; }
    local view
    read -r -a view <<<"$(field translation-view)"
    wait_until 3 no_boxes_in "${view[@]}" ||
        fail "at 150 % the translation pane shows $(boxes_in "${view[@]}") missing-glyph box(es)"
    shot dictionary-window-transcription-150-percent
}

case_transcriptions_at_150_percent() {
    printf 'mueller7.dic\r\nwords.dic\r\n' >"$work/program/Dicts/order"
    vx_set_logical_dpi 144
    transcriptions_in_letters
    kill_program
    vx_set_logical_dpi
}

run_case() {
    begin "$1"
    fresh_dictionaries
    "$2"
    [ -n "$program_pid" ] && kill_program
    [ -n "$target_pid" ] && { kill "$target_pid" 2>/dev/null; target_pid=""; }
}

run_case "on screen at the first request: over another program, again, from the menu" \
    case_on_screen_at_the_first_request
run_case "the information tip under a pointer resting as the window opens" \
    case_tip_under_a_resting_pointer
run_case "browse, search and reorder Mueller from the hot key" case_browse_search_and_reorder
run_case "add, change and delete survive a kill after hiding" case_editing_survives_a_kill
run_case "icons only, on top, arrow keys from the search field" case_icons_only
run_case "transcriptions in letters at 150 %" case_transcriptions_at_150_percent
run_case "changes reach the disk a second later, the window open, and survive a kill" \
    case_changes_reach_the_disk_with_the_window_open
run_case "a read-only dictionary and a locked order file are said, then written when free" \
    case_failed_saves_are_said_and_retried
e2e_finish
