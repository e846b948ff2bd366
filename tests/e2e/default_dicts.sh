#!/usr/bin/env bash
# End-to-end tests with Debian's dictionaries as scripts/install-default-dicts installs
# them, under Wine in a virtual X server of its own: the order file puts Mueller first,
# after the longest article the next rests bring their tips as fast as before it, and
# transcriptions are drawn with real glyphs, not the boxes of a face that lacks them, and
# Russian forms reach their lemma's article in the reversed dictionary.
# Usage: tests/e2e/default_dicts.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: default_dicts.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
probe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$target" ] && [ -f "$probe" ] ||
    { echo "default_dicts: build $build first (windows preset with tests)" >&2; exit 2; }

checks_name=default_dicts
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

# A program folder of its own with the samples and the imported dictionaries; the imports
# are kept between runs and redone only when Debian's files are newer.
program="$build/default-dicts"
mkdir -p "$program/Dicts"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
cp "$root/dicts/"*.dic "$root/dicts/"*.cfg "$program/Dicts/"
rm -f "$program/Dicts/order"

begin "the order file puts the largest general dictionary first"
printf 'ru-en.dic\r\nen-ru.dic\r\n' >"$program/Dicts/order"
"$root/scripts/install-default-dicts" "$program/Dicts" >/dev/null ||
    { echo "default_dicts: install-default-dicts failed" >&2; exit 1; }
expected=$'mueller7.dic\r\nmueller7-ru-en.dic\r\nfreedict-eng-rus.dic\r\nru-en.dic\r\nen-ru.dic\r'
[ "$(cat "$program/Dicts/order")" = "$expected" ] ||
    fail "order: $(tr '\r\n' '| ' <"$program/Dicts/order")"
# Without an order file the samples follow by name.
rm "$program/Dicts/order"
"$root/scripts/install-default-dicts" "$program/Dicts" >/dev/null
[ "$(sed -n 4,5p "$program/Dicts/order" | tr -d '\r' | paste -sd' ')" = "en-ru.dic ru-en.dic" ] ||
    fail "order without a previous one: $(tr '\r\n' '| ' <"$program/Dicts/order")"

work="$(mktemp -d)"
started=()
trap 'kill "${started[@]}" 2>/dev/null; vx_wine_cleanup; rm -rf "$work"' EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "${VOKABIX_DEFAULT_DICTS_PREFIX:-$root/build/wine-prefix}"
key='HKCU\Software\Tandrel\Vokabix'
wine reg delete "$key" /f >/dev/null 2>&1
for setting in "DictIsOn 1" "JustWithCtrl 0" "DoubleClick 0" "ShowStartupMsg 0"; do
    set -- $setting
    wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1
done

tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
shots="$build/e2e-shots"
mkdir -p "$shots"

wine "$program/vokabix.exe" >/dev/null 2>&1 &
program_pid=$!
started+=("$program_pid")
vx_wait_for 60 tray_is_there || { fail "no tray window"; exit 1; }
wine "$probe" wait-ready 120 >/dev/null 2>&1 || { fail "the tray never became ready"; exit 1; }
# The line low on the screen, so that the tips open above it and leave the empty spot free.
wine "$target" --line "went mice better looked country" 560 >"$work/places" 2>/dev/null &
line_target=$!
started+=("$line_target")
vx_wait_for 20 grep -q '^empty ' "$work/places" || { fail "the capture target did not start"; exit 1; }
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
xdotool mousemove $(place empty) click 1
sleep 0.5

# Milliseconds from the cursor's arrival on a word to its tip, the previous tip hidden by
# the move away.
rest_time() {
    : >"$work/rest"
    xdotool mousemove $(place empty)
    sleep 0.4
    wine "$probe" rest-time $(place "$1") 5000 >"$work/rest" 2>/dev/null &
    local timer=$!
    vx_wait_for 10 grep -q ready "$work/rest"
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
xdotool mousemove $(place empty)
sleep 0.4
xdotool mousemove $(place word-4)
vx_wait_for 5 sh -c "wine '$target' --tip 2>/dev/null | grep -q look" ||
    fail "no tip for \"looked\""
import -window root "$shots/default-dicts-long-article.png"
echo "  screenshot: $shots/default-dicts-long-article.png"
# Switching off and on hides the tip wherever the cursor is.
wine "$probe" command 140 >/dev/null 2>&1
sleep 0.5
wine "$probe" command 140 >/dev/null 2>&1
sleep 0.5
after="$(rests | median)"
echo "  median rest to tip: $before ms before, $after ms after"
[ "$before" -gt 0 ] && [ "$after" -le $((before * 3 / 2)) ] ||
    fail "rests after the long article take $after ms, before it $before ms"

begin "a transcription is drawn with real glyphs"
xdotool mousemove $(place empty)
sleep 0.4
xdotool mousemove $(place word-5)
vx_wait_for 5 sh -c "wine '$target' --tip 2>/dev/null | grep -q 'kʌntr'" ||
    fail "no tip with the transcription of \"country\" ($(wine "$target" --tip 2>/dev/null | head -3 | tr '\r\n' '  '))"
sleep 0.3
import -window root "$shots/default-dicts-transcription.png"
echo "  screenshot: $shots/default-dicts-transcription.png"
boxes="$(wine "$probe" tip-boxes 2>/dev/null | tr -d '\r')"
[ "$boxes" = 0 ] || fail "the tip shows $boxes missing-glyph box(es)"

begin "Russian forms reach their lemma's article, its best equivalents first"
kill "$line_target" 2>/dev/null
wine "$target" --line "шли книгах мы пришли говорить глаза" 560 >"$work/places" 2>/dev/null &
started+=("$!")
vx_wait_for 20 grep -q '^empty ' "$work/places" || fail "the capture target did not start again"
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
# The headword and the first line of each word's tip.
expected=("идти|• go" "книга|• book" "мы|• we, ourself" "прийти|• come" "говорить|• speak, say"
    "глаз|• eye")
tip_starts() { [ "$(wine "$target" --tip 2>/dev/null | tr -d '\r' | head -2 | paste -sd'|')" = "$1" ]; }
for n in 1 2 3 4 5 6; do
    xdotool mousemove $(place empty)
    sleep 0.4
    xdotool mousemove $(place "word-$n")
    vx_wait_for 5 tip_starts "${expected[n - 1]}" ||
        fail "word $n: '$(wine "$target" --tip 2>/dev/null | tr -d '\r' | head -2 | paste -sd'|')', expected '${expected[n - 1]}'"
done
import -window root "$shots/default-dicts-russian.png"
echo "  screenshot: $shots/default-dicts-russian.png"

wine "$probe" command 145 >/dev/null 2>&1
vx_wait_for 20 sh -c "! kill -0 $program_pid 2>/dev/null"
wine reg delete "$key" /f >/dev/null 2>&1

begin "the box count sees the boxes of letters no face has"
# Phags-pa letters: no face of the prefix draws them.
xdotool mousemove 400 300
wine "$build/tools/vokabix-lookup.exe" --dicts "$program/Dicts" --show "$(printf '\xea\xa1\x80\xea\xa1\x81')" \
    >/dev/null 2>&1 &
lookup_pid=$!
started+=("$lookup_pid")
vx_wait_for 10 sh -c "wine '$target' --tip >/dev/null 2>&1" || fail "vokabix-lookup showed no tip"
sleep 0.3
boxes="$(wine "$probe" tip-boxes 2>/dev/null | tr -d '\r')"
[ "${boxes:-0}" -ge 2 ] || fail "$boxes box(es) found where two are drawn"
kill "$lookup_pid" 2>/dev/null
wait "$lookup_pid" 2>/dev/null

if [ "$failures" -ne 0 ]; then
    echo "default_dicts: $failures check(s) failed"
    exit 1
fi
echo "default_dicts: all checks passed"
