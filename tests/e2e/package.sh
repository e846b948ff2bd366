#!/usr/bin/env bash
# End-to-end tests of the two packages under Wine, in a fresh prefix of their own: the
# silent install (files, shortcut, uninstall entry, Run value only when asked), the
# installed program starting and translating a word under the cursor with the shipped
# dictionaries, an upgrade over a changed and an added dictionary and a changed .cfg (its
# .dic stays with it), the silent uninstall (only the files it installed go, a file of
# another program in its folders stays), the same with the dictionaries box, and the zip
# unpacked into a folder with a space and Cyrillic letters and run from there, keeping its
# settings beside itself. Both carry the dictionaries' sources.
# Usage: tests/e2e/package.sh BUILD_DIR PACKAGE_DIR
#   BUILD_DIR: a build of the windows preset with tests; PACKAGE_DIR: scripts/package's.
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init package "${1:-}"
packages="$(cd "${2:?usage: package.sh BUILD_DIR PACKAGE_DIR}" && pwd)"
target="$build/e2e/capture_target.exe"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
setup="$packages/Vokabix-$version-setup.exe"
zip_file="$packages/Vokabix-$version-win64.zip"
[ -f "$target" ] && [ -f "$build/e2e/vx_probe.exe" ] && [ -f "$setup" ] && [ -f "$zip_file" ] ||
    { echo "package: build $build and run scripts/package first" >&2; exit 2; }
target_pid=""
e2e_on_cleanup '[ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null'

# The installs need a prefix that nothing was ever installed into: the one of the rig ends
# here, a fresh one of this script's own takes its place.
wineserver -k >/dev/null 2>&1
prefix="$e2e_root/build/wine-prefix-package"
rm -rf "$prefix"
vx_wine_prefix "$prefix"

unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_folder() { wine cmd.exe /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
installed_windows="$(windows_folder LOCALAPPDATA)\\Programs\\Vokabix"
installed="$(unix_path "$installed_windows")"
shortcut="$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")/Vokabix.lnk"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vokabix'
settings_key='HKCU\Software\Tandrel\Vokabix'

key_exists() { wine reg query "$1" >/dev/null 2>&1; }
uninstall_entry_there() { key_exists "$uninstall_key"; }
file_there() { [ -e "$1" ]; }

place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
# A match, not grep -q, which under pipefail can fail the pipe of a long text.
tip_holds() { [[ "$(tip_text)" == *"$1"* ]]; }
shown_tip_holds() { tip_holds "$1" && tip_on_screen; }
# The start-up balloon is a window of Wine's explorer beside its tray window.
balloon_shown() {
    xwininfo -root -children 2>/dev/null |
        awk '/"explorer.exe"/ && !/"Wine System Tray"/ { split($0, a, ")  "); split(a[2], g, "x");
             if (g[1] + 0 > 100) found = 1 } END { exit !found }'
}

# Starts the program at PATH (a Windows path), sees its balloon, rests on "house" in the capture target
# and expects the shipped Mueller dictionary's article; leaves a screenshot NAME.png.
start_and_translate() {
    local program="$1" name="$2"
    # The balloon is looked for while the program starts, before it can time out.
    wine "$program" >/dev/null 2>&1 &
    program_pid=$!
    wait_until 60 tray_count_is 1 || { fail "no tray window appeared"; return 1; }
    wait_until 30 balloon_shown || fail "no start-up balloon"
    probe wait-ready 60 >/dev/null || { fail "the tray never became ready"; return 1; }
    wine "$target" >"$work/places" 2>/dev/null &
    target_pid=$!
    wait_until 20 grep -q '^empty ' "$work/places" ||
        { fail "the capture target did not start"; return 1; }
    tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
    warm_up_move $(place empty)
    xdotool mousemove $(place rich-house)
    # "жилище" is Mueller's; the sample dictionary has "дом" alone.
    wait_until 10 shown_tip_holds "жилище" ||
        fail "no tip on screen from the shipped Mueller dictionary (tip: $(tip_text | head -c 300 | tr '\n' '|'); $(where_tips_are))"
    shot "$name"
}

# Ends the capture target and forgets both processes once the program has ended.
forget_processes() {
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wait $program_pid $target_pid 2>/dev/null
    program_pid=""
    target_pid=""
}

# setup.exe and the uninstaller with /S and without _? return at once while a copy
# of them finishes: the uninstall entry is waited for to come or go.

begin "silent install without start with Windows"
# A folder the installer shares with a file of another program.
mkdir -p "$installed/licenses"
printf 'not ours\r\n' >"$installed/licenses/other-program.txt"
wine "$setup" /S >/dev/null 2>&1
wait_until 60 uninstall_entry_there || fail "no uninstall entry after the install"
for file in vokabix.exe vxhook.dll vokabix-dict.exe vokabix-lookup.exe readme.txt uninstall.exe \
    licenses/Vokabix.txt licenses/GPL-2.txt licenses/mueller7.txt licenses/WordNet.txt \
    Dicts/mueller7.dic Dicts/mueller7.cfg Dicts/mueller7-ru-en.dic Dicts/freedict-eng-rus.dic \
    Dicts/en-ru.dic Dicts/order sources/mueller7.index sources/mueller7.dict.dz \
    sources/freedict-eng-rus.index sources/freedict-eng-rus.dict.dz; do
    [ -f "$installed/$file" ] || fail "$file is not installed"
done
cmp -s "$installed/sources/mueller7.dict.dz" /usr/share/dictd/mueller7.dict.dz ||
    fail "the installed source of Mueller's dictionary is not Debian's"
[ ! -e "$installed/vokabix.portable" ] || fail "the installer made a portable copy"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
[ "$(value_of DisplayVersion "$uninstall_key")" = "REG_SZ $version" ] ||
    fail "the uninstall entry shows version '$(value_of DisplayVersion "$uninstall_key")'"
[ -z "$(value_of Vokabix "$run_key")" ] || fail "the Run value is written without the option"
cmp -s "$installed/Dicts/mueller7.dic" "$packages/stage/Vokabix/Dicts/mueller7.dic" ||
    fail "the installed Mueller dictionary differs from the shipped one"

begin "the installed program starts and translates a word under the cursor"
start_and_translate "$installed_windows\\vokabix.exe" installed

begin "upgrade over the running copy with start with Windows keeps a changed and an added dictionary"
# A changed entry: the program saves through a rename, so the file is a new one.
own_translation="$(printf 'дом (мой перевод)' | iconv -t CP1251)"
LC_ALL=C sed "s/^house=[^\r]*/house=$own_translation/" "$installed/Dicts/en-ru.dic" >"$work/en-ru.dic"
cmp -s "$work/en-ru.dic" "$installed/Dicts/en-ru.dic" && fail "the test did not change the entry"
mv "$work/en-ru.dic" "$installed/Dicts/en-ru.dic"
printf 'word=слово\r\n' >"$installed/Dicts/mine.dic"
printf 'codepage=65001-65001\r\n' >"$installed/Dicts/mine.cfg"
# Only the .cfg changed: its .dic must stay the file it was, not be written again.
printf 'title=%s\r\n' "$(printf 'Мой Мюллер' | iconv -t CP1251)" >>"$installed/Dicts/mueller7.cfg"
paired_dic_changed="$(stat -c %z "$installed/Dicts/mueller7.dic")"
rm -f "$installed/vokabix.exe"
sha256sum "$installed/Dicts/en-ru.dic" "$installed/Dicts/mine.dic" "$installed/Dicts/mine.cfg" \
    "$installed/Dicts/mueller7.cfg" "$installed/licenses/other-program.txt" \
    >"$work/user-files.sha256"
wine "$setup" /S /AUTOSTART >/dev/null 2>&1
wait_until 60 test -f "$installed/vokabix.exe" || fail "the upgrade did not install the program"
program_ended || fail "the upgrade did not close the running copy"
forget_processes
sha256sum --quiet -c "$work/user-files.sha256" || fail "the upgrade changed the user's files"
[ "$(stat -c %z "$installed/Dicts/mueller7.dic")" = "$paired_dic_changed" ] ||
    fail "the upgrade wrote mueller7.dic beside the user's mueller7.cfg"
cmp -s "$installed/Dicts/ru-en.dic" "$packages/stage/Vokabix/Dicts/ru-en.dic" ||
    fail "an unchanged shipped dictionary was not installed again"
[ "$(value_of Vokabix "$run_key")" = "REG_SZ \"$installed_windows\\vokabix.exe\"" ] ||
    fail "the Run value is '$(value_of Vokabix "$run_key")'"

begin "the upgraded program translates with the user's dictionaries"
start_and_translate "$installed_windows\\vokabix.exe" upgraded

begin "silent uninstall closes the running copy, keeps the user's dictionaries and settings"
wine "$installed/uninstall.exe" /S >/dev/null 2>&1
wait_until 30 program_ended || fail "the running copy was not closed"
forget_processes
wait_absent 60.5 0.5 uninstall_entry_there || fail "the uninstall entry is still there"
wait_absent 30.5 0.5 file_there "$installed/uninstall.exe" || fail "uninstall.exe is still there"
for file in vokabix.exe vxhook.dll vokabix-dict.exe vokabix-lookup.exe readme.txt \
    licenses/Vokabix.txt licenses/GPL-2.txt installed-files.txt; do
    [ ! -e "$installed/$file" ] || fail "$file is still installed"
done
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is still there"
[ -z "$(value_of Vokabix "$run_key")" ] || fail "the Run value is still there"
sha256sum --quiet -c "$work/user-files.sha256" || fail "the uninstall changed the user's files"
[ -f "$installed/Dicts/mueller7.dic" ] || fail "the uninstall removed the dictionaries"
key_exists "$settings_key" || fail "the uninstall removed the settings"

begin "uninstall with the dictionaries removes the shipped ones and leaves the user's"
wine "$setup" /S >/dev/null 2>&1
wait_until 60 uninstall_entry_there || fail "no uninstall entry after the second install"
wine "$installed/uninstall.exe" /S /REMOVEDICTIONARIES >/dev/null 2>&1
wait_absent 60.5 0.5 uninstall_entry_there || fail "the uninstall entry is still there"
wait_absent 30.5 0.5 file_there "$installed/uninstall.exe" || fail "uninstall.exe is still there"
for file in Dicts/mueller7.dic Dicts/ru-en.dic Dicts/order shipped-dictionaries.txt; do
    [ ! -e "$installed/$file" ] || fail "$file is still there"
done
for file in Dicts/mine.dic Dicts/mine.cfg licenses/other-program.txt; do
    [ -f "$installed/$file" ] || fail "the uninstall removed $file, which it did not install"
done

begin "the zip runs from a folder with a space and Cyrillic letters"
portable="$prefix/drive_c/Мои программы"
mkdir -p "$portable"
(cd "$portable" && unzip -q "$zip_file") || fail "the zip did not unpack"
start_and_translate 'C:\Мои программы\Vokabix\vokabix.exe' portable
close_program
forget_processes
for file in vokabix.portable vokabix.ini sources/mueller7.index sources/freedict-eng-rus.dict.dz; do
    [ -f "$portable/Vokabix/$file" ] || fail "no $file in the unpacked zip's folder"
done

e2e_finish
