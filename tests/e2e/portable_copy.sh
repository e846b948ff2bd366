#!/usr/bin/env bash
# End-to-end test of a portable copy of the real vokabix.exe under Wine: the program's
# folder, with the marker file, is copied into a folder with a space and Cyrillic letters;
# the copy reads its settings from vokabix.ini there, greys start with Windows on the
# "Разное" page, saves a changed box to the file, and leaves no value in the registry; a
# vokabix.ini that cannot be replaced, or is too large to read, stays as it was, and the log
# beside it says why.
# A screenshot of the page stays in build/e2e-artefacts/portable_copy.
# Usage: tests/e2e/portable_copy.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init portable_copy "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/e2e/vx_probe.exe"

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
folder="$WINEPREFIX/drive_c/Переносной Vokabix"
e2e_on_cleanup 'wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1; chattr -i "$folder/vokabix.ini" 2>/dev/null; rm -rf "$folder"'

checked_is() { [ "$(probe checked "$1")" = "$2" ]; }
# key_state KEY: "present" or "absent" as reg query's listing says it.
key_state() {
    local listing
    listing="$(key_listing "$1")"
    if [[ "$listing" == *"Unable to find the specified registry key"* ]]; then
        echo absent
    elif [ -n "$listing" ]; then
        echo present
    fi
}
ini_line_is() { tr -d '\r' <"$folder/vokabix.ini" 2>/dev/null | grep -qx "$1"; }

wine reg delete "$key" /f >/dev/null 2>&1
wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
state="$(key_state "$key")"
[ "$state" = absent ] ||
    { echo "portable_copy: the settings key could not be removed (${state:-no answer})" >&2; exit 1; }

rm -rf "$folder"
mkdir -p "$folder"
cp -r "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$build/bin/Dicts" "$folder/"
cp "$e2e_root/packaging/vokabix.portable" "$folder/"
# A value unlike its default, which the copy can only have from the file; no balloon over
# the sheet.
printf '[Vokabix]\r\nToolTipFontSize=dword:00000013\r\nShowStartupMsg=dword:00000000\r\n' \
    >"$folder/vokabix.ini"

begin "the portable copy starts from its folder"
start_program 'C:\Переносной Vokabix\vokabix.exe' || { e2e_finish; exit; }

begin "start with Windows is greyed on the misc page, a click on it writes nothing"
probe command 142 >/dev/null
wait_until 20 sheet_on_screen || { fail "the options did not reach the screen"; e2e_finish; exit; }
xdotool mousemove $(probe where-tab 1) click 1
wait_until 5 tab_is 1 || fail "the misc page did not come up"
[ "$(probe enabled 1024)" = 0 ] || fail "start with Windows can be ticked"
[ "$(probe checked 1024)" = 0 ] || fail "start with Windows is shown ticked"
click_control 1024
wait_absent 1.5 1 checked_is 1024 1 || fail "the click ticked start with Windows"
click_control 1029
wait_until 5 checked_is 1029 1 || fail "the click did not tick the word log box"
read -r x y w h <<<"$(probe rect)"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$artefacts/page-misc.png"

begin "OK saves the change into vokabix.ini beside the program"
click_control 1
wait_absent 20.5 0.5 sheet_shown || fail "OK did not take the sheet off the screen"
wait_until 20 ini_line_is "WordsLog=dword:00000001" || fail "WordsLog did not reach vokabix.ini"

begin "after the copy ends: its settings in its folder, nothing in the registry"
close_program
ini_line_is "ToolTipFontSize=dword:00000013" || fail "the font size from the file was not kept"
ini_line_is "DictIsOn=dword:00000001" || fail "the settings were not all saved"
[ "$(tr -d '\r' <"$folder/vokabix.ini" | grep -c '=')" = 28 ] ||
    fail "vokabix.ini holds $(grep -c '=' "$folder/vokabix.ini") values, expected 28"
state="$(key_state "$key")"
[ "$state" = absent ] || fail "the settings key is ${state:-not known: reg query gave no answer}"
[ -z "$(value_of Vokabix "$run_key")" ] || fail "the Run value was written"
leftovers="$(cd "$folder" && find . -maxdepth 1 \( -name '*.vxtmp' -o -name 'vokabix.journal' \))"
[ -z "$leftovers" ] || fail "temporaries left beside the program: $leftovers"
echo "  vokabix.ini:"
tr -d '\r' <"$folder/vokabix.ini" | sed 's/^/    /'

# Immutable, as no permission stops the root the tests may run as; the font size out of
# range is clamped, so the save at the end has a change to write.
begin "a vokabix.ini that cannot be replaced: the log beside it says why"
printf '[Vokabix]\r\nToolTipFontSize=dword:7fffffff\r\nShowStartupMsg=dword:00000000\r\n' \
    >"$work/seeded.ini"
cp "$work/seeded.ini" "$folder/vokabix.ini"
rm -f "$folder/vokabix.log"
if chattr +i "$folder/vokabix.ini"; then
    start_program 'C:\Переносной Vokabix\vokabix.exe' && close_program
    chattr -i "$folder/vokabix.ini"
    cmp -s "$work/seeded.ini" "$folder/vokabix.ini" || fail "vokabix.ini changed"
    leftovers="$(cd "$folder" && find . -maxdepth 1 -name '*.vxtmp')"
    [ -z "$leftovers" ] || fail "temporaries left beside the program: $leftovers"
    grep -Eq "Z settings: not saved \(.+\)"$'\r'"\$" "$folder/vokabix.log" 2>/dev/null ||
        fail "the log does not say why: $(tail -3 "$folder/vokabix.log" 2>/dev/null)"
    grep 'Z settings: ' "$folder/vokabix.log" | tr -d '\r' | sed 's/^/  /'
else
    fail "chattr cannot lock the file here"
fi

# Of 1 MB and more the file is not read; the copy runs on the defaults and never writes
# them over it.
begin "a vokabix.ini too large to read is left as it is, and the log says so"
{ cat "$work/seeded.ini"; head -c $((1 << 20)) /dev/zero | tr '\0' ';'; } >"$work/large.ini"
cp "$work/large.ini" "$folder/vokabix.ini"
rm -f "$folder/vokabix.log"
start_program 'C:\Переносной Vokabix\vokabix.exe' && close_program
cmp -s "$work/large.ini" "$folder/vokabix.ini" || fail "the large vokabix.ini was replaced"
grep -q "Z settings: not saved (the file could not be read)"$'\r'"\$" "$folder/vokabix.log" 2>/dev/null ||
    fail "the log does not say why: $(tail -3 "$folder/vokabix.log" 2>/dev/null)"
e2e_finish
