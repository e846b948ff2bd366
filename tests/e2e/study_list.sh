#!/usr/bin/env bash
# End-to-end test of the study list in the real vokabix.exe and vxhook.dll under Wine: a
# rest on a word of capture_target.exe opens its tip; Insert, pressed once, keeps the word
# in StudyList.txt of the user's data folder and the tip says so; switched off, Insert
# closes the tip as any key does and nothing is kept. Prints how soon after the key the
# record is on disk. The exported notes and
# a screenshot of the tip are kept under BUILD_DIR/e2e/artefacts/study.
# Usage: tests/e2e/study_list.sh BUILD_DIR   (a build of the windows preset with tests;
#        VOKABIX_DICT names a native vokabix-dict for the export, else it is skipped)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: study_list.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
probe_exe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$target" ] && [ -f "$probe_exe" ] ||
    { echo "study_list: build $build first (windows preset with tests)" >&2; exit 2; }

key='HKCU\Software\Tandrel\Vokabix'
shots="$build/e2e/artefacts/study"
rm -rf "$shots"
mkdir -p "$shots"
program_pid=""
target_pid=""
work="$(mktemp -d)"
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wine reg delete "$key" /v StudyList /f >/dev/null 2>&1
    vx_wine_cleanup
    rm -rf "$work"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "$root/build/wine-prefix"

checks_name=study_list
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
tip() { wine "$target" --tip 2>/dev/null | tr -d '\r'; }
tip_holds() { tip | grep -qF -- "$1"; }
no_tip() { ! wine "$target" --tip >/dev/null 2>&1; }
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
tray_count_is() { [ "$(probe count)" = "$1" ]; }
set_dword() { wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

appdata="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
list="$(winepath -u "$appdata" 2>/dev/null)/Vokabix/StudyList.txt"
rm -f "$list"
list_holds() { [ -f "$list" ] && grep -qF -- "$1" "$list"; }

wine reg delete "$key" /f >/dev/null 2>&1
set_dword DictIsOn 1
set_dword ShowStartupMsg 0

start_program() {
    wine "$build/bin/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 60 tray_count_is 1 || { echo "study_list: no tray window" >&2; exit 1; }
    probe wait-ready 60 >/dev/null || { echo "study_list: the tray never became ready" >&2; exit 1; }
}
start_program
wine "$target" >"$work/places" 2>/dev/null &
target_pid=$!
vx_wait_for 20 grep -q '^empty ' "$work/places" ||
    { echo "study_list: the capture target did not start" >&2; exit 1; }
tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
xdotool mousemove $(place empty) click 1
sleep 0.3

begin "a rest on a word opens its tip"
xdotool mousemove $(place edit-turn)
vx_wait_for 10 tip_holds "turn it off" || fail "no tip (tip: $(tip | tr '\n' '|'))"

begin "Insert, pressed once, keeps the word on disk and the tip says so"
pressed=$(date +%s%N)
xdotool key Insert
vx_wait_for 10 list_holds "turn" || fail "no record in $list"
stored=$(date +%s%N)
echo "study_list: the record was on disk $(((stored - pressed) / 1000000)) ms after the key"
vx_wait_for 5 tip_holds "Добавлено в список" || fail "the tip did not say so: $(tip | tr '\n' '|')"
read -r left top right bottom <<<"$(wine "$target" --tip-rect 2>/dev/null | tr -d '\r')"
[ -n "${bottom:-}" ] && import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" \
    +repage "$shots/tip-added.png"
tr '\t' '|' <"$list" | head -3 | sed 's/^/  record: /'

begin "the record holds the headword, the first translation line, the sentence and the program"
record="$(head -1 "$list" | tr -d '\r')"
IFS=$'\t' read -r headword form translation sentence program added <<<"$record"
# The longest phrase the dictionary holds wins, as in the tip.
[ "$headword" = "turn it off" ] || fail "headword '$headword'"
[ "$form" = "turn" ] || fail "form '$form'"
[ -n "$translation" ] || fail "no translation"
[ "$sentence" = "please turn it off now again" ] || fail "sentence '$sentence'"
[ "${program,,}" = "capture_target.exe" ] || fail "program '$program'"
[[ "$added" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}$ ]] || fail "time '$added'"
echo "  form '$form', sentence '$sentence'"

if [ -n "${VOKABIX_DICT:-}" ]; then
    begin "the export writes the notes"
    "$VOKABIX_DICT" study-export "$list" "$shots/notes.tsv" >/dev/null ||
        fail "study-export failed"
    sed -n 4p "$shots/notes.tsv" | grep -qF "<b>turn it off</b><br>please turn it off now again" ||
        fail "no note for turn it off"
    head -5 "$shots/notes.tsv" | sed 's/^/  tsv: /'
fi

stop_program() {
    probe command 145 >/dev/null
    vx_wait_for 30 sh -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
    wait "$program_pid" 2>/dev/null
    program_pid=""
}
stop_program

begin "switched off, Insert is an ordinary key: the tip closes and nothing is kept"
set_dword StudyList 0
rm -f "$list"
start_program
xdotool mousemove $(place empty) click 1
sleep 0.3
xdotool mousemove $(place edit-turn)
vx_wait_for 10 tip_holds "turn it off" || fail "no tip (tip: $(tip | tr '\n' '|'))"
xdotool key Insert
vx_wait_for 5 no_tip || fail "the tip stayed: $(tip | tr '\n' '|')"
[ ! -e "$list" ] || fail "a list was written: $(cat "$list")"
stop_program

echo "study_list: artefacts in $shots"
if [ "$failures" -ne 0 ]; then
    echo "study_list: $failures check(s) failed"
    exit 1
fi
echo "study_list: all checks passed"
