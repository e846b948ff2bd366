#!/usr/bin/env bash
# End-to-end test of a portable copy of the real vokabix.exe under Wine: the program's
# folder, with the marker file, is copied into a folder with a space and Cyrillic letters;
# the copy reads its settings from vokabix.ini there, greys start with Windows on the
# "Разное" page, saves a changed box to the file, and leaves no value in the registry.
# A screenshot of the page is kept under BUILD_DIR/e2e/artefacts/portable.
# Usage: tests/e2e/portable_copy.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: portable_copy.sh BUILD_DIR}" && pwd)"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

probe_exe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$probe_exe" ] ||
    { echo "portable_copy: build $build first (windows preset with tests)" >&2; exit 2; }

key='HKCU\Software\Tandrel\Vokabix'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
shots="$build/e2e/artefacts/portable"
rm -rf "$shots"
mkdir -p "$shots"
program_pid=""
folder=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
    vx_wine_cleanup
    [ -n "$folder" ] && rm -rf "$folder"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
prefix="$root/build/wine-prefix"
vx_wine_prefix "$prefix"

checks_name=portable_copy
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
tray_count_is() { [ "$(probe count)" = "$1" ]; }
dialog_is_open() { [ "$(probe dialog-open)" = 1 ]; }
dialog_is_closed() { [ "$(probe dialog-open)" = 0 ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
tab_is() { [ "$(probe tab)" = "$1" ]; }
click_control() { xdotool mousemove $(probe where "$1") click 1; sleep 0.3; }
# reg query fails for a missing key or value; asked twice, as a wine process now and then
# dies before it answers.
registry_has() {
    wine reg query "$@" >/dev/null 2>&1 || wine reg query "$@" >/dev/null 2>&1
}
ini_line_is() { tr -d '\r' <"$folder/vokabix.ini" 2>/dev/null | grep -qx "$1"; }

wine reg delete "$key" /f >/dev/null 2>&1
wine reg delete "$run_key" /v Vokabix /f >/dev/null 2>&1
registry_has "$key" && { echo "portable_copy: the settings key could not be removed" >&2; exit 1; }

folder="$prefix/drive_c/Переносной Vokabix"
rm -rf "$folder"
mkdir -p "$folder"
cp -r "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$build/bin/Dicts" "$folder/"
cp "$root/packaging/vokabix.portable" "$folder/"
# A value unlike its default, which the copy can only have from the file; no balloon over
# the sheet.
printf '[Vokabix]\r\nToolTipFontSize=dword:00000013\r\nShowStartupMsg=dword:00000000\r\n' \
    >"$folder/vokabix.ini"

begin "the portable copy starts from its folder"
wine 'C:\Переносной Vokabix\vokabix.exe' >/dev/null 2>&1 &
program_pid=$!
vx_wait_for 60 tray_count_is 1 || { fail "no tray window appeared"; exit 1; }
probe wait-ready 60 >/dev/null || { fail "the tray never became ready"; exit 1; }

begin "start with Windows is greyed on the misc page, a click on it writes nothing"
probe command 142 >/dev/null
vx_wait_for 20 dialog_is_open || { fail "the options did not open"; exit 1; }
xdotool mousemove $(probe where-tab 1) click 1
vx_wait_for 5 tab_is 1 || fail "the misc page did not come up"
[ "$(probe enabled 1024)" = 0 ] || fail "start with Windows can be ticked"
[ "$(probe checked 1024)" = 0 ] || fail "start with Windows is shown ticked"
click_control 1024
[ "$(probe checked 1024)" = 0 ] || fail "the click ticked start with Windows"
click_control 1029
[ "$(probe checked 1029)" = 1 ] || fail "the click did not tick the word log box"
read -r x y w h <<<"$(probe rect)"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/page-misc.png"

begin "OK saves the change into vokabix.ini beside the program"
click_control 1
vx_wait_for 20 dialog_is_closed || fail "OK did not close the sheet"
vx_wait_for 20 ini_line_is "WordsLog=dword:00000001" || fail "WordsLog did not reach vokabix.ini"

begin "after the copy ends: its settings in its folder, nothing in the registry"
probe command 145 >/dev/null
vx_wait_for 30 program_ended || fail "the program did not end"
wait "$program_pid" 2>/dev/null
program_pid=""
ini_line_is "ToolTipFontSize=dword:00000013" || fail "the font size from the file was not kept"
ini_line_is "DictIsOn=dword:00000001" || fail "the settings were not all saved"
[ "$(tr -d '\r' <"$folder/vokabix.ini" | grep -c '=')" = 28 ] ||
    fail "vokabix.ini holds $(grep -c '=' "$folder/vokabix.ini") values, expected 28"
registry_has "$key" && fail "the settings key was written"
registry_has "$run_key" /v Vokabix && fail "the Run value was written"
leftovers="$(cd "$folder" && find . -maxdepth 1 \( -name '*.vxtmp' -o -name 'vokabix.journal' \))"
[ -z "$leftovers" ] || fail "temporaries left beside the program: $leftovers"
echo "  vokabix.ini:"
tr -d '\r' <"$folder/vokabix.ini" | sed 's/^/    /'

echo "portable_copy: screenshot in $shots"
if [ "$failures" -ne 0 ]; then
    echo "portable_copy: $failures check(s) failed"
    exit 1
fi
echo "portable_copy: all checks passed"
