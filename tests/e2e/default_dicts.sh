#!/usr/bin/env bash
# End-to-end tests with Debian's dictionaries as scripts/install-default-dicts installs
# them, under Wine in a virtual X server of its own: the order file puts Mueller first,
# after the longest article the next rests bring their tips as fast as before it, and
# transcriptions are drawn with real glyphs, not the boxes of a face that lacks them, and
# Russian forms reach their lemma's article in the reversed dictionary.
# Usage: tests/e2e/default_dicts.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init default_dicts "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/e2e/capture_target.exe" "$build/e2e/vx_probe.exe"
target="$build/e2e/capture_target.exe"

# A program folder of its own with the samples and the imported dictionaries; the imports
# are kept between runs and redone only when Debian's files are newer.
program="$build/default-dicts"
mkdir -p "$program/Dicts"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
cp "$e2e_root/dicts/"*.dic "$e2e_root/dicts/"*.cfg "$program/Dicts/"
rm -f "$program/Dicts/order"

begin "the order file puts the largest general dictionary first"
printf 'ru-en.dic\r\nen-ru.dic\r\n' >"$program/Dicts/order"
"$e2e_root/scripts/install-default-dicts" "$program/Dicts" >/dev/null ||
    { echo "default_dicts: install-default-dicts failed" >&2; exit 1; }
expected=$'mueller7.dic\r\nmueller7-ru-en.dic\r\nfreedict-eng-rus.dic\r\nru-en.dic\r\nen-ru.dic\r'
[ "$(cat "$program/Dicts/order")" = "$expected" ] ||
    fail "order: $(tr '\r\n' '| ' <"$program/Dicts/order")"
# Without an order file the samples follow by name.
rm "$program/Dicts/order"
"$e2e_root/scripts/install-default-dicts" "$program/Dicts" >/dev/null
[ "$(sed -n 4,5p "$program/Dicts/order" | tr -d '\r' | paste -sd' ')" = "en-ru.dic ru-en.dic" ] ||
    fail "order without a previous one: $(tr '\r\n' '| ' <"$program/Dicts/order")"

wine reg delete "$key" /f >/dev/null 2>&1
set_dword DictIsOn 1
set_dword JustWithCtrl 0
set_dword DoubleClick 0
set_dword ShowStartupMsg 0

lookup_pid=""
e2e_on_cleanup '[ -n "$lookup_pid" ] && kill "$lookup_pid" 2>/dev/null'

# The pixels of the screen where the visible tip is: steady once it is drawn.
tip_pixels() {
    local rect
    read -r -a rect <<<"$(tip_rect)"
    [ "${#rect[@]}" = 4 ] || return 0
    import -window root png:- 2>/dev/null |
        convert png:- -crop "${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}" +repage rgb:- | md5sum
}
# expect_drawn_tip TEXT: a tip holding TEXT on screen, its pixels settled.
expect_drawn_tip() {
    expect_tip "$1" || return 1
    wait_steady 5 0.3 tip_pixels || fail "the tip's pixels did not settle"
}
# move_away: the pointer to the target's empty spot; the tip there was goes.
move_away() {
    xdotool mousemove $(place empty)
    expect_no_tip
}

ready_seconds=120
start_program "$program/vokabix.exe" || exit 1
# The line low on the screen, so that the tips open above it and leave the empty spot free.
start_target --line "went mice better looked country" 560 || exit 1
focus_target
# The documented first move into the target, which the hook library can miss.
warm_up_move $(place empty)

# Milliseconds from the cursor's arrival on a word to its tip, the previous tip hidden by
# the move away.
rest_time() {
    : >"$work/rest"
    move_away
    wine "$build/e2e/vx_probe.exe" rest-time $(place "$1") 5000 >"$work/rest" 2>/dev/null &
    local timer=$!
    wait_until 10 grep -q ready "$work/rest"
    xdotool mousemove $(place "$1")
    wait "$timer" || { echo 5000; return; }
    tr -d '\r' <"$work/rest" | tail -n 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
rests() {
    local word
    for word in word-1 word-2 word-3 word-1 word-2 word-3; do rest_time "$word"; done
}

begin "after the longest article the next rests are as fast as before it"
before="$(rests | median)"
# Mueller's "looked": its first result is the long article of "look".
move_away
xdotool mousemove $(place word-4)
expect_drawn_tip "look"
shot default-dicts-long-article
# Switching off and on hides the tip wherever the cursor is; the tray icon shows each.
look="$(tray_look)"
probe command 140 >/dev/null
wait_until 5 tray_look_is_not "$look" || fail "the tray icon did not change when switched off"
expect_no_tip
look="$(tray_look)"
probe command 140 >/dev/null
wait_until 5 tray_look_is_not "$look" || fail "the tray icon did not change when switched on"
after="$(rests | median)"
echo "  median rest to tip: $before ms before, $after ms after"
[ "$before" -gt 0 ] && [ "$after" -le $((before * 3 / 2)) ] ||
    fail "rests after the long article take $after ms, before it $before ms"

begin "a transcription is drawn with real glyphs"
move_away
xdotool mousemove $(place word-5)
expect_drawn_tip "kʌntr"
shot default-dicts-transcription
boxes="$(probe tip-boxes)"
[ "$boxes" = 0 ] || fail "the tip shows $boxes missing-glyph box(es)"

begin "Russian forms reach their lemma's article, its best equivalents first"
start_target --line "шли книгах мы пришли говорить глаза" 560 || exit 1
warm_up_move $(place empty)
# The headword and the first line of each word's tip.
expected=("идти|• go" "книга|• book" "мы|• we, ourself" "прийти|• come" "говорить|• speak, say"
    "глаз|• eye")
tip_start() { tip_text | head -2 | paste -sd'|'; }
shown_tip_starts() { [ "$(tip_start)" = "$1" ] && tip_on_screen; }
for n in 1 2 3 4 5 6; do
    move_away
    xdotool mousemove $(place "word-$n")
    wait_until 5 shown_tip_starts "${expected[n - 1]}" ||
        fail "word $n: '$(tip_start)', expected '${expected[n - 1]}' on screen ($(where_tips_are))"
done
shot default-dicts-russian

close_program
stop_target
wine reg delete "$key" /f >/dev/null 2>&1

begin "the box count sees the boxes of letters no face has"
# Phags-pa letters: no face of the prefix draws them.
xdotool mousemove 400 300
wine "$build/tools/vokabix-lookup.exe" --dicts "$program/Dicts" --show "$(printf '\xea\xa1\x80\xea\xa1\x81')" \
    >/dev/null 2>&1 &
lookup_pid=$!
if wait_until 10 tip_on_screen; then
    wait_steady 5 0.3 tip_pixels || fail "the tip's pixels did not settle"
    boxes="$(probe tip-boxes)"
    [ "${boxes:-0}" -ge 2 ] || fail "$boxes box(es) found where two are drawn"
else
    fail "vokabix-lookup showed no tip on screen ($(where_tips_are))"
fi
kill "$lookup_pid" 2>/dev/null
wait "$lookup_pid" 2>/dev/null
lookup_pid=""
e2e_finish
