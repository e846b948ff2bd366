#!/usr/bin/env bash
# End-to-end tests of the dictionary window of the real vokabix.exe under Wine, with the
# Mueller dictionary imported from Debian's package beside a small one of code page 1252:
# the hot key opens it, searching as one types, Ctrl+Backspace, clicking a row, the
# information tip, reordering, resizing, adding, changing and deleting words with every
# question, the edits surviving a kill right after hiding and, a second after they are made,
# with the window open, failed saves said and retried, the icons-only list, the on-top
# button and the arrow keys passed from the search field to the word list; transcriptions
# in the translation pane are drawn with real glyphs.
# Screenshots stay in BUILD_DIR/e2e/screenshots.
# Usage: tests/e2e/dictionary_window.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: dictionary_window.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

probe_exe="$build/e2e/vx_probe.exe"
dict_probe_exe="$build/e2e/vx_dict_probe.exe"
target_exe="$build/e2e/capture_target.exe"
for file in "$build/bin/vokabix.exe" "$probe_exe" "$dict_probe_exe" "$target_exe"; do
    [ -f "$file" ] || { echo "dictionary_window: build $build first (windows preset with tests)" >&2; exit 2; }
done

dicts="$root/build/e2e-dicts"
VOKABIX_DICT="${VOKABIX_DICT:-$root/build/native/tools/vokabix-dict}" \
    "$root/scripts/install-default-dicts" "$dicts" >/dev/null || exit 1
shots="$build/e2e/screenshots"
mkdir -p "$shots"

work="$(mktemp -d)"
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    chattr -R -i "$work" 2>/dev/null
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix"

key='HKCU\Software\Tandrel\Vokabix'
checks_name=dictionary_window
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
dict_probe() { wine "$dict_probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
# One field of the window's state ("search", "selected", "window", ...).
field() { dict_probe state | awk -v name="$1" -F= '$1 == name { sub(/^[^=]*=/, ""); print; exit }'; }
field_is() { [ "$(field "$1")" = "$2" ]; }
field_starts() { case "$(field "$1")" in "$2"*) return 0 ;; *) return 1 ;; esac; }
expect_field() {
    vx_wait_for 5 field_is "$1" "$2" || fail "$1 is '$(field "$1")', expected '$2'"
}
message_is() { [ "$(dict_probe message | awk -F= '$1 == "text" { sub(/^text=/, ""); print }')" = "$1" ]; }
# Waits for the message box with that text and answers it.
answer_message() {
    vx_wait_for 10 message_is "$1" ||
        { fail "no message '$1' (open: $(dict_probe message | tr '\n' ' '))"; return 1; }
    dict_probe answer "$2" >/dev/null
    vx_wait_for 10 no_message || fail "the message did not close"
}
no_message() { ! dict_probe message >/dev/null; }

value_of() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'
}

# The program folder: Words (code page 1252) first, then Mueller.
fresh_program() {
    rm -rf "$work/program"
    cp -r "$build/bin" "$work/program"
    rm -f "$work/program/Dicts/"*
    cp "$dicts/mueller7.dic" "$dicts/mueller7.cfg" "$work/program/Dicts/"
    printf 'apple=Apfel\r\nCat=Katze\r\ndog=Hund\r\n' >"$work/program/Dicts/words.dic"
    printf 'title=Words\r\ncodepage=1252-1252\r\n' >"$work/program/Dicts/words.cfg"
    printf 'words.dic\r\nmueller7.dic\r\n' >"$work/program/Dicts/order"
    wine reg delete "$key" /f >/dev/null 2>&1
}

tray_count_is() { [ "$(probe count)" = "$1" ]; }
start_program() {
    wine "$work/program/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 30 tray_count_is 1 || { fail "no tray window appeared"; return 1; }
    probe wait-ready 30 >/dev/null || { fail "the tray never became ready"; return 1; }
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
close_program() {
    probe command 145 >/dev/null
    vx_wait_for 30 program_ended || { fail "the program did not end"; return 1; }
    wait "$program_pid"
    program_pid=""
}
window_visible() { field_is visible 1; }
open_window() {
    probe command 141 >/dev/null
    vx_wait_for 20 window_visible || { fail "the dictionary window did not open"; return 1; }
}

hot_key_taken() { [ "$(probe hot-key-taken "$1" "$2")" = 1 ]; }
# Presses a hot key the program is known to hold until CHECK holds. Under Xvfb a key
# reaches Wine only while the pointer is over one of its windows, and in a fresh prefix a
# press right after a start can still be lost: up to three presses, each said.
press_hot_key() {
    local keys=$1 check=$2 press
    for press in 1 2 3; do
        point_at_tray
        sleep 0.3
        xdotool key "$keys"
        vx_wait_for 8 "$check" && return 0
        echo "  press $press of $keys opened nothing"
    done
    return 1
}

# Clicks at an offset into a control whose rectangle the state gives ("x y w h").
click_in() {
    local rect
    read -r -a rect <<<"$(field "$1")"
    xdotool mousemove $((rect[0] + $2)) $((rect[1] + $3)) click 1
    sleep 0.3
}
click_centre() {
    local rect
    read -r -a rect <<<"$(field "$1")"
    xdotool mousemove $((rect[0] + rect[2] / 2)) $((rect[1] + rect[3] / 2)) click 1
    sleep 0.3
}
# Types into the search field, after emptying it with Ctrl+Backspace.
search_for() {
    click_in search-field 20 8
    xdotool key End ctrl+BackSpace
    xdotool type --delay 40 "$1"
}
screenshot() {
    import -window root "$shots/$1.png" && echo "  screenshot: $shots/$1.png"
}

# Wine's list view stops scrolling a few rows before the last page: near the end will do.
scrolled_to_end() {
    local state
    state="$(dict_probe state)"
    awk -F= '{ v[$1] = $2 } END { exit !(v["rows"] > 0 && v["top"] + 2 * v["per-page"] >= v["rows"]) }' \
        <<<"$state"
}

case_browse_search_and_reorder() {
    wine reg add "$key" /v DictionaryDlg-VK /t REG_DWORD /d 0x78 /f >/dev/null 2>&1
    wine reg add "$key" /v DictionaryDlg-Modifiers /t REG_DWORD /d 2 /f >/dev/null 2>&1
    start_program || return
    vx_wait_for 10 hot_key_taken 2 0x78 || { fail "the program holds no Ctrl+F9"; return; }
    press_hot_key ctrl+F9 window_visible || { fail "the hot key did not open the window"; return; }
    expect_field caption "Words"
    expect_field rows 3

    # Resting on a dictionary row shows its information. A move right after another
    # window's start can be lost, so the pointer stirs within the tip's tolerance.
    local list tip="" stir=1
    read -r -a list <<<"$(field dictionary-list)"
    xdotool mousemove $((list[0] + 60)) $((list[1] + 51))
    tip_text() { tip="$(wine "$target_exe" --tip 2>/dev/null | tr -d '\r')"; }
    tip_shown() {
        stir=$((-stir))
        xdotool mousemove_relative -- "$stir" 0
        tip_text
        [[ "$tip" == *"Содержит 46 114"* ]]
    }
    vx_wait_for 10 tip_shown ||
        { fail "no information tip over Mueller (tip: '$tip')"; screenshot no-information-tip; }
    # Resting below the last row shows nothing. The pointer first leaves the list, so that
    # the tip of the row it rested on has gone (in a fresh prefix under load it can stay up
    # when the pointer moves straight from the row to below the rows).
    tip_gone() {
        stir=$((-stir))
        xdotool mousemove_relative -- "$stir" 0
        tip_text
        [ -z "$tip" ]
    }
    read -r -a search <<<"$(field search-field)"
    xdotool mousemove $((search[0] + 20)) $((search[1] + 8))
    vx_wait_for 5 tip_gone || { fail "the tip stays after the pointer left the list: '$tip'";
        screenshot tip-after-leaving-list; }
    xdotool mousemove $((list[0] + 60)) $((list[1] + list[3] - 10))
    sleep 1.5
    tip_text
    [ -z "$tip" ] || { fail "a tip shows below the last row: '$tip'"; screenshot tip-below-rows; }

    click_in dictionary-list 60 51
    expect_field caption "Mueller English-Russian Dictionary"
    expect_field dictionary-row 1
    search_for "Apple"
    vx_wait_for 5 field_starts translation "apple -|• " ||
        fail "no translation of apple after the pause: '$(field translation)'"
    expect_field search "Apple"
    # Its transcription in letters of a face that has them, not in the boxes of the
    # dialog's own face (under Wine "MS Shell Dlg" is drawn in Microsoft Sans Serif),
    # which the pane drew the stress mark and vowels of Mueller's transcriptions in once:
    # ↗ æ ɪ ʊ ə ɜ.
    sleep 0.3
    local view boxes
    read -r -a view <<<"$(field translation-view)"
    screenshot dictionary-window-transcription
    boxes="$(probe boxes-in "Microsoft Sans Serif" 2197,e6,26a,28a,259,25c "${view[@]}")"
    [ "$boxes" = 0 ] || fail "the translation pane shows ${boxes:-no count of} missing-glyph box(es)"
    [ "$(field selected)" = "$(field top)" ] || fail "the found row is not the first visible"

    search_for "zzzzzz"
    vx_wait_for 10 scrolled_to_end ||
        fail "the list did not scroll to its end: $(dict_probe state | grep -E '^(search|top|per-page|rows)=' | tr '\n' ' ')"
    expect_field selected -1
    expect_field translation ""
    local top
    top="$(field top)"
    screenshot dictionary-window-titles

    search_for "hello world"
    xdotool key Left Left Left Left Left Left ctrl+BackSpace
    expect_field search " world"

    # A click writes the row's headword into the field and searches nothing. The search
    # for " world" runs first, so the top row is read after it.
    sleep 0.6
    top="$(field top)"
    click_in word-list 30 8
    local translation headword
    translation="$(field translation)"
    headword="${translation%% -|*}"
    [ -n "$headword" ] || fail "the clicked row shows nothing"
    expect_field search "$headword"
    sleep 0.5
    [ "$(field selected)" = "$top" ] || fail "the click selected row $(field selected), not $top"

    click_in dictionary-list 60 17
    expect_field dictionary-row 0
    xdotool key ctrl+Down
    expect_field dictionary-row 1
    expect_field caption "Words"

    # Without a window manager the X window is sized from outside.
    local rect
    read -r -a rect <<<"$(field window)"
    xdotool search --name '^Words$' windowsize $((rect[2] + 60)) $((rect[3] + 30))
    sleep 0.5
    read -r -a resized <<<"$(field window)"
    [ "${resized[2]}" -gt "${rect[2]}" ] || fail "the window did not grow (${rect[2]} to ${resized[2]})"
    close_program || return
    [ "$(cat "$work/program/Dicts/order")" = $'mueller7.dic\r\nwords.dic\r' ] ||
        fail "order file: $(od -c "$work/program/Dicts/order" | head -3)"
    [ "$(value_of DictDlgCX)" = "$(printf '0x%x' "${resized[2]}")" ] ||
        fail "DictDlgCX is $(value_of DictDlgCX), the window was ${resized[2]} wide"
    [ "$(value_of DictDlgCY)" = "$(printf '0x%x' "${resized[3]}")" ] ||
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

    # xdotool switches the keymap for letters outside it and may lose the first one.
    local attempt
    for attempt in 1 2 3; do
        search_for "кот"
        vx_wait_for 2 field_is search "кот" && break
    done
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
    expect_field visible 0
    vx_wait_for 5 words_file_is_expected ||
        fail "hiding did not write words.dic: $(od -c "$work/program/Dicts/words.dic" | head -4)"
    wineserver -k
    wait "$program_pid" 2>/dev/null
    program_pid=""
    start_program || return
    open_window || return
    search_for "cat"
    vx_wait_for 5 field_is translation "cat -|• eins|• zwei|• drei" ||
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
killed() {
    wineserver -k
    wait "$program_pid" 2>/dev/null
    program_pid=""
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
    vx_wait_for 4 words_file_is_expected ||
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
    vx_wait_for 4 only_line_added "$original" "$mueller" "zzyzxword=probe" ||
        fail "mueller7.dic not written with the window open: $(diff "$work/before.txt" "$work/after.txt" | head -5)"
    echo "  mueller7.dic seen written $((($(date +%s%N) - changed) / 1000000)) ms after the change"
    cp "$mueller" "$work/mueller7.seen"
    expect_field visible 1
    killed
    cmp -s "$work/mueller7.seen" "$mueller" || fail "mueller7.dic changed after it was seen written"
    words_file_is_expected || fail "words.dic after the kill: $(od -c "$work/program/Dicts/words.dic" | head -4)"
    ls "$work/program/Dicts" | grep -q vxtmp && fail "temporaries left: $(ls "$work/program/Dicts")"
}

# The diagnostic log in the user's local application data.
log_file() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Vokabix/vokabix.log' 2>/dev/null | head -1; }
logged() { local file; file="$(log_file)"; [ -n "$file" ] && grep -q "Z $1"$'\r'"\$" "$file"; }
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
    vx_wait_for 10 failure_said "• словарь «words» — файл только для чтения|• порядок словарей (файл order) — доступ запрещён" ||
        fail "no message of the failures (open: $(dict_probe message | tr '\n' ' '))"
    screenshot save-failure-message
    vx_wait_for 5 logged "save: not saved: words (read-only), order (access denied)" ||
        fail "the log does not hold the failure: $(tail -3 "$(log_file)" 2>/dev/null)"
    dict_probe answer ok >/dev/null
    vx_wait_for 10 no_message || fail "the message did not close"
    order_is $'words.dic\r\nmueller7.dic\r' || fail "the locked order file changed"
    chattr -i "$words" "$order"
    chmod u+w "$words"
    expected_words=$'apple=Apfel\r\ncat=eins\r\nCat=Katze\r\ndog=Hund\r\n'
    vx_wait_for 10 words_file_is_expected || fail "words.dic not written once free"
    vx_wait_for 10 order_is $'mueller7.dic\r\nwords.dic\r' || fail "order not written once free"
    no_message || fail "a retry showed a message again: $(dict_probe message | tr '\n' ' ')"
    killed
    words_file_is_expected || fail "words.dic after the kill"
}

case_icons_only() {
    wine reg add "$key" /v DictsDlgIconsOnly /t REG_DWORD /d 1 /f >/dev/null 2>&1
    start_program || return
    open_window || return
    local list words
    read -r -a list <<<"$(field dictionary-list)"
    read -r -a words <<<"$(field word-list)"
    [ "${list[2]}" = 40 ] || fail "the icons-only list is ${list[2]} wide, expected 40"
    [ $((words[0] - list[0])) = 44 ] || fail "the word list starts $((words[0] - list[0])) from the dictionary list"
    screenshot dictionary-window-icons-only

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

run_case() {
    begin "$1"
    fresh_program
    "$2"
    [ -n "$program_pid" ] && { kill "$program_pid" 2>/dev/null; wineserver -k; program_pid=""; }
}

started=$SECONDS
run_case "browse, search and reorder Mueller from the hot key" case_browse_search_and_reorder
run_case "add, change and delete survive a kill after hiding" case_editing_survives_a_kill
run_case "icons only, on top, arrow keys from the search field" case_icons_only
run_case "changes reach the disk a second later, the window open, and survive a kill" \
    case_changes_reach_the_disk_with_the_window_open
run_case "a read-only dictionary and a locked order file are said, then written when free" \
    case_failed_saves_are_said_and_retried
echo "dictionary_window: $failures failure(s) in $((SECONDS - started)) s"
[ "$failures" -eq 0 ]
