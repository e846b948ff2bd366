#!/usr/bin/env bash
# End-to-end test of reading with the translation tip under Wine: the real vokabix.exe and
# vxhook.dll with Debian's Mueller dictionary imported, and a line of English in an edit
# control of capture_target.exe. The cursor goes from word to word along the line without
# moving away in between, in the middle of the screen and at its top edge, for the default
# look and for the below-right balloon with the dark shadow, at 96 and at 144 DPI: every
# word gets its own tip, and no tip covers the cursor's point or the line. Mueller's "take"
# fits the screen and its window text holds the whole article. A tip the cursor is moved
# onto hides. A rich edit is read line by line, in the class of rich edit 2.0 and in
# superclasses under the names of newer programs' rich edits. Along a line of short and
# tall articles every tip opens on the side the line's first tip took. Each placement is
# written to placements.txt beside the screenshots.
# Usage: tests/e2e/reading_along.sh BUILD_DIR [DICTS_CACHE]
#   (a build of the windows preset with tests; the Mueller import is kept in DICTS_CACHE,
#   by default build/default-dicts, and made there with scripts/install-default-dicts)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: reading_along.sh BUILD_DIR [DICTS_CACHE]}" && pwd)"
cache="${2:-$root/build/default-dicts}"
# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"

target="$build/e2e/capture_target.exe"
probe="$build/e2e/vx_probe.exe"
[ -f "$build/bin/vokabix.exe" ] && [ -f "$build/bin/vxhook.dll" ] && [ -f "$target" ] &&
    [ -f "$probe" ] || { echo "reading: build $build first (windows preset with tests)" >&2; exit 2; }
"$root/scripts/install-default-dicts" "$cache" >/dev/null || { echo "reading: no Mueller import" >&2; exit 2; }

artifacts="$build/e2e-artifacts/reading"
rm -rf "$artifacts"
mkdir -p "$artifacts"
figures="$artifacts/placements.txt"

# The program in a folder of its own, with Mueller's dictionary alone, so that its
# articles come first and the other tests keep their sample dictionaries.
program="$(mktemp -d)"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
mkdir -p "$program/Dicts"
cp "$cache/mueller7.dic" "$cache/mueller7.cfg" "$program/Dicts/"

program_pid=""
target_pid=""
work="$(mktemp -d)"
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    vx_wine_cleanup
    rm -rf "$work" "$program"
}
trap cleanup EXIT

vx_start_xvfb || exit 1
vx_wine_prefix "${VOKABIX_READING_PREFIX:-$root/build/wine-prefix-reading}"
key='HKCU\Software\Tandrel\Vokabix'
desktop='HKCU\Control Panel\Desktop'
checks_name=reading
# shellcheck source=checks.sh
source "$root/tests/e2e/checks.sh"
set_setting() { wine reg add "$key" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

tip() { wine "$target" --tip 2>/dev/null | tr -d '\r'; }
tip_first_line() { tip | head -1; }
tip_starts() { [ "$(tip_first_line)" = "$1" ]; }
no_tip() { ! wine "$target" --tip >/dev/null 2>&1; }
tray_is_there() { [ "$(wine "$probe" count 2>/dev/null | tr -d '\r')" = 1 ]; }
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }

# Processes that are already running keep the resolution they started with.
use_dpi() {
    if [ "$1" = 96 ]; then
        wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1
    else
        wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    fi
    wineserver -k >/dev/null 2>&1
    wineserver -w
    wineserver -p >/dev/null 2>&1
}

start_program() {
    wine "$program/vokabix.exe" >/dev/null 2>&1 &
    program_pid=$!
    vx_wait_for 60 tray_is_there || { fail "no tray window appeared"; return 1; }
    wine "$probe" wait-ready 120 >/dev/null 2>&1 || { fail "the tray never became ready"; return 1; }
}

# The line's window with its top at $2 (screen pixels of the target, which Wine scales).
start_line() {
    wine "$target" --line "$1" "$2" >"$work/places" 2>/dev/null &
    target_pid=$!
    vx_wait_for 20 grep -q '^line-box ' "$work/places" ||
        { fail "the capture target did not start"; return 1; }
    tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
    # The first move into a program just started can be lost while the hooks load.
    xdotool mousemove $(place empty)
    sleep 0.3
    xdotool mousemove $(place word-1)
    sleep 0.3
    xdotool mousemove $(place empty)
    sleep 0.3
}

# The pointer leaves the last word for an empty spot of the line's window first, so that
# the next case does not begin with this one's tip.
stop_line() {
    xdotool mousemove $(place empty)
    vx_wait_for 5 no_tip || fail "the last tip stays after the pointer left its word"
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wait "$target_pid" 2>/dev/null
    target_pid=""
}

stop_program() {
    wine "$probe" command 145 >/dev/null 2>&1
    [ -n "$program_pid" ] && vx_wait_for 20 sh -c "! kill -0 $program_pid 2>/dev/null"
    wait "$program_pid" 2>/dev/null
    program_pid=""
}

shot() {
    import -display "$DISPLAY" -window root "$artifacts/$1.png" 2>/dev/null ||
        fail "no screenshot $1"
}

# Checks the tip on show against the cursor at (x, y) and the line's box (the place named
# $4, line-box by default), and notes the three in the figures.
check_placement() {
    local label=$1 x=$2 y=$3 box=${4:-line-box} rect
    rect="$(wine "$target" --tip-rect 2>/dev/null | tr -d '\r')"
    [ -n "$rect" ] || { fail "$label: no tip rectangle"; return; }
    read -r left top right bottom <<<"$rect"
    read -r line_left line_top line_right line_bottom <<<"$(place "$box")"
    echo "$label: cursor ($x, $y) line ($line_left, $line_top)-($line_right, $line_bottom)" \
        "tip ($left, $top)-($right, $bottom) $((right - left))x$((bottom - top))" >>"$figures"
    if [ "$x" -ge "$left" ] && [ "$x" -lt "$right" ] && [ "$y" -ge "$top" ] && [ "$y" -lt "$bottom" ]; then
        fail "$label: the tip ($rect) covers the cursor ($x, $y)"
    fi
    if [ "$top" -lt "$line_bottom" ] && [ "$line_top" -lt "$bottom" ]; then
        fail "$label: the tip ($rect) covers rows of the line ($(place "$box"))"
    fi
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt 1280 ] || [ "$bottom" -gt 800 ]; then
        fail "$label: the tip ($rect) leaves the screen"
    fi
}

# Reads a word of the first and of the third line of the target's rich edit, made of the
# class $1.
read_rich_edit() {
    local rich_class=$1 spec name headword box x y
    begin "reading in a rich edit control of class $rich_class, from line to line"
    wine "$target" --rich-class "$rich_class" >"$work/places" 2>/dev/null &
    target_pid=$!
    if vx_wait_for 20 grep -q '^rich-line-2 ' "$work/places"; then
        tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
        xdotool mousemove $(place empty)
        sleep 0.3
        for spec in "rich-house:house:rich-line-0" "rich-turn:turn:rich-line-2"; do
            IFS=: read -r name headword box <<<"$spec"
            read -r x y <<<"$(place "$name")"
            xdotool mousemove "$x" "$y"
            if vx_wait_for 6 sh -c "wine '$target' --tip 2>/dev/null | head -1 | grep -q '$headword'"; then
                check_placement "$rich_class $headword" "$x" "$y" "$box"
            else
                fail "$rich_class: no tip for \"$headword\" (tip: $(tip_first_line))"
            fi
        done
        shot "rich-edit-96-$rich_class"
    else
        fail "the capture target did not start with a rich edit of class $rich_class"
    fi
    stop_line
}

# The tip's rectangle as X has it mapped, "left top right bottom": the viewable window of
# our program whose name (the tip's text) begins with the headword.
x_tip_rect() {
    local id
    for id in $(xdotool search --class '^vokabix\.exe$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk -v name="\"$1" '
            /xwininfo: Window id:/ { named = index($0, name) > 0 }
            /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State: IsViewable/ { v = 1 }
            END { if (named && v) print x, y, x + w, y + h }'
    done | head -1
}
x_tip_shown() { [ -n "$(x_tip_rect "$1")" ]; }

# Reads along a line of short and tall articles: every tip opens on the side of the line
# that the first one took, as X shows it, and a tall one is cut there.
read_along_one_side() {
    local label=$1 spec number headword x y rect side first=""
    read -r _ line_top _ line_bottom <<<"$(place line-box)"
    for spec in $2; do
        number=${spec%%:*}
        headword=${spec#*:}
        read -r x y <<<"$(place "word-$number")"
        xdotool mousemove "$x" "$y"
        if ! vx_wait_for 6 tip_starts "$headword"; then
            fail "$label: no tip for \"$headword\" (tip: $(tip_first_line))"
            continue
        fi
        check_placement "$label $headword" "$x" "$y"
        vx_wait_for 3 x_tip_shown "$headword"
        rect="$(x_tip_rect "$headword")"
        [ -n "$rect" ] || { fail "$label: X shows no tip for \"$headword\""; continue; }
        read -r _ top _ bottom <<<"$rect"
        if [ "$bottom" -le "$line_top" ]; then side=above; elif [ "$top" -ge "$line_bottom" ]; then side=below; else side=over; fi
        echo "$label $headword: X tip ($rect) $side the line" >>"$figures"
        [ -n "$first" ] || first=$side
        [ "$side" = "$first" ] ||
            fail "$label: \"$headword\" opened $side the line, the line's first tip $first"
    done
    shot "$label"
}

line="we looked at the map of small countries and green fields"
# word number in the line, and the headword its tip opens with
words="2:look 5:map 7:small 8:country 10:green 11:field"

# Reads along the line word after word, each time straight from the word before.
read_along() {
    local label=$1 spec number headword x y
    for spec in $words; do
        number=${spec%%:*}
        headword=${spec#*:}
        read -r x y <<<"$(place "word-$number")"
        xdotool mousemove "$x" "$y"
        if vx_wait_for 6 tip_starts "$headword"; then
            check_placement "$label $headword" "$x" "$y"
        else
            fail "$label: no tip for \"$headword\" (tip: $(tip_first_line))"
        fi
    done
    shot "$label"
}

# At the top the window's title bar sits on the screen's edge; in the middle it is far
# from both.
read_in_places() {
    local look=$1 dpi=$2
    for position in "middle:300" "top:0"; do
        begin "$look at $dpi DPI, reading along a line at the $position ${position#*:}"
        start_line "$line" "${position#*:}" || return
        read_along "$look-$dpi-${position%%:*}"
        stop_line
    done
}

begin "settings"
wine reg delete "$key" /f >/dev/null 2>&1
set_setting DictIsOn 1
set_setting JustWithCtrl 0
set_setting DoubleClick 0
set_setting ShowNotFound 0
: >"$figures"

for dpi in 96 144; do
    use_dpi "$dpi"
    for look in default balloon-below-right-dark; do
        # The 144 run covers the default look only, to keep the suite short.
        [ "$dpi" = 144 ] && [ "$look" != default ] && continue
        if [ "$look" = default ]; then
            wine reg delete "$key" /v ToolTipBalloon /f >/dev/null 2>&1
            wine reg delete "$key" /v ToolTipDirection /f >/dev/null 2>&1
            wine reg delete "$key" /v ToolTipShadow /f >/dev/null 2>&1
        else
            set_setting ToolTipBalloon 1
            set_setting ToolTipDirection 3
            set_setting ToolTipShadow 2
        fi
        set_setting DictIsOn 1
        start_program || break
        read_in_places "$look" "$dpi"
        if [ "$dpi" = 96 ] && [ "$look" = default ]; then
            begin "a tip the cursor is moved onto hides"
            start_line "$line" 300
            read -r x y <<<"$(place word-5)"
            xdotool mousemove "$x" "$y"
            if vx_wait_for 6 tip_starts map; then
                read -r left top right bottom <<<"$(wine "$target" --tip-rect | tr -d '\r')"
                xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
                vx_wait_for 3 no_tip || fail "the tip stayed under the cursor"
            else
                fail "no tip for \"map\""
            fi
            stop_line

            begin "one side per line: short and tall articles along a line at 356 and at the top"
            for position in 356 0; do
                start_line "the old man would take the boat out early" "$position" || break
                read_along_one_side "one-side-$position" \
                    "1:the 2:old 3:man 4:would 5:take 6:the 7:boat 8:out 9:early"
                stop_line
            done

            # The class of rich edit 2.0, then superclasses of RICHEDIT50W under the names
            # of newer programs' rich edits: Windows 11 Notepad's, msftedit's other Direct2D
            # class, a Windows Forms RichTextBox's and the VCL's.
            for rich_class in RichEdit20W RichEditD2DPT RichEditD2D \
                WindowsForms10.RICHEDIT50W.app.0.2bf8098_r6_ad1 TRichEdit; do
                read_rich_edit "$rich_class"
            done

            begin "take: Mueller's article fits the screen, its window text holds all of it"
            start_line "we take" 300
            read -r x y <<<"$(place word-2)"
            xdotool mousemove "$x" "$y"
            if vx_wait_for 6 tip_starts take; then
                check_placement "take" "$x" "$y"
                read -r left top right bottom <<<"$(wine "$target" --tip-rect | tr -d '\r')"
                [ $((bottom - top)) -gt 300 ] || fail "the tip is only $((bottom - top)) pixels tall"
                [ $((right - left)) -le $((600 + 40)) ] ||
                    fail "the tip is $((right - left)) pixels wide"
                text_lines="$(tip | wc -l)"
                expected_lines="$("$root/build/native/tools/vokabix-lookup" --dicts "$program/Dicts" \
                    --at 4 "we take" 2>/dev/null | wc -l)"
                last_line="$("$root/build/native/tools/vokabix-lookup" --dicts "$program/Dicts" \
                    --at 4 "we take" 2>/dev/null | awk 'NF' | tail -1 | sed 's/^• //')"
                echo "take: window text $text_lines lines, article $expected_lines lines," \
                    "last \"$last_line\"" >>"$figures"
                tip | grep -qF -- "$last_line" ||
                    fail "the window text lacks the article's last line \"$last_line\""
                shot "take-96"
            else
                fail "no tip for \"take\" (tip: $(tip_first_line))"
            fi
            stop_line
        fi
        stop_program
    done
done
use_dpi 96
wine reg delete "$key" /f >/dev/null 2>&1

echo "reading: placements and screenshots in $artifacts"
if [ "$failures" -gt 0 ]; then
    echo "reading: $failures check(s) failed"
    exit 1
fi
echo "reading: all checks passed"
