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
# written to placements.txt beside the screenshots in build/e2e-artefacts/reading_along.
# Usage: tests/e2e/reading_along.sh BUILD_DIR [DICTS_CACHE]
#   (a build of the windows preset with tests; the Mueller import is kept in DICTS_CACHE,
#   by default build/default-dicts, and made there with scripts/install-default-dicts)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init reading_along "${1:-}"
cache="${2:-$e2e_root/build/default-dicts}"
target="$build/e2e/capture_target.exe"
need_files "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$target" "$build/e2e/vx_probe.exe"
"$e2e_root/scripts/install-default-dicts" "$cache" >/dev/null ||
    { echo "reading_along: no Mueller import" >&2; exit 2; }
figures="$artefacts/placements.txt"

# The program in a folder of its own, with Mueller's dictionary alone, so that its
# articles come first and the other tests keep their sample dictionaries.
program="$work/program"
mkdir -p "$program/Dicts"
cp "$build/bin/vokabix.exe" "$build/bin/vxhook.dll" "$program/"
cp "$cache/mueller7.dic" "$cache/mueller7.cfg" "$program/Dicts/"

target_pid=""
dpi_changed=""
e2e_on_cleanup '[ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null'
e2e_on_cleanup '[ -n "$dpi_changed" ] && vx_set_logical_dpi ""'

tip_first_line() { tip_text | head -1; }
tip_starts() { [ "$(tip_first_line)" = "$1" ]; }
# A match, not grep -q, which under pipefail can fail the pipe of a long text.
shown_tip_first_line_has() { [[ "$(tip_first_line)" == *"$1"* ]] && tip_on_screen; }
# The tip opens with the headword, and X shows it where Win32 has it.
shown_tip_starts() { tip_starts "$1" && tip_on_screen; }
# Win32 has a visible tip, or X shows any window of the program.
tip_shown() {
    wine "$target" --tip >/dev/null 2>&1 ||
        [ -n "$(xdotool search --onlyvisible --class '^vokabix\.exe$' 2>/dev/null)" ]
}
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }
# The visible tip's "left top right bottom".
tip_corners() {
    local x y w h
    read -r x y w h <<<"$(tip_rect)"
    [ -n "${h:-}" ] && echo "$x $y $((x + w)) $((y + h))"
}

# Starts the capture target with ARGS and waits for its places; the place named LAST is
# printed last.
start_target() {
    local last=$1
    shift
    wine "$target" "$@" >"$work/places" 2>/dev/null &
    target_pid=$!
    wait_until 20 grep -q "^$last " "$work/places" || return 1
    tr -d '\r' <"$work/places" >"$work/places.clean" && mv "$work/places.clean" "$work/places"
    warm_up_move $(place empty)
}

# The line's window with its top at $2 (screen pixels of the target, which Wine scales).
start_line() {
    start_target empty --line "$1" "$2" || { fail "the capture target did not start"; return 1; }
}

# The pointer leaves the last word for an empty spot of the line's window first, so that
# the next case does not begin with this one's tip.
stop_line() {
    xdotool mousemove $(place empty)
    wait_absent 5.5 0.5 tip_shown || fail "the last tip stays after the pointer left its word"
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    wait "$target_pid" 2>/dev/null
    target_pid=""
}

# Checks the tip on show against the cursor at (x, y) and the line's box (the place named
# $4, line-box by default), and notes the three in the figures.
check_placement() {
    local label=$1 x=$2 y=$3 box=${4:-line-box} rect
    rect="$(tip_corners)"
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
    if start_target rich-line-2 --rich-class "$rich_class"; then
        for spec in "rich-house:house:rich-line-0" "rich-turn:turn:rich-line-2"; do
            IFS=: read -r name headword box <<<"$spec"
            read -r x y <<<"$(place "$name")"
            xdotool mousemove "$x" "$y"
            if wait_until 6 shown_tip_first_line_has "$headword"; then
                check_placement "$rich_class $headword" "$x" "$y" "$box"
            else
                fail "$rich_class: no tip on screen for \"$headword\" (tip: $(tip_first_line); $(where_tips_are))"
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
        if ! wait_until 6 tip_starts "$headword"; then
            fail "$label: no tip for \"$headword\" (tip: $(tip_first_line))"
            continue
        fi
        check_placement "$label $headword" "$x" "$y"
        wait_until 3 x_tip_shown "$headword" || { fail "$label: X shows no tip for \"$headword\""; continue; }
        rect="$(x_tip_rect "$headword")"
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
        if wait_until 6 shown_tip_starts "$headword"; then
            check_placement "$label $headword" "$x" "$y"
        else
            fail "$label: no tip on screen for \"$headword\" (tip: $(tip_first_line); $(where_tips_are))"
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
set_dword DictIsOn 1
set_dword JustWithCtrl 0
set_dword DoubleClick 0
set_dword ShowNotFound 0
: >"$figures"

for dpi in 96 144; do
    if [ "$dpi" = 96 ]; then vx_set_logical_dpi ""; else vx_set_logical_dpi "$dpi" && dpi_changed=1; fi
    for look in default balloon-below-right-dark; do
        # The 144 run covers the default look only, to keep the suite short.
        [ "$dpi" = 144 ] && [ "$look" != default ] && continue
        if [ "$look" = default ]; then
            wine reg delete "$key" /v ToolTipBalloon /f >/dev/null 2>&1
            wine reg delete "$key" /v ToolTipDirection /f >/dev/null 2>&1
            wine reg delete "$key" /v ToolTipShadow /f >/dev/null 2>&1
        else
            set_dword ToolTipBalloon 1
            set_dword ToolTipDirection 3
            set_dword ToolTipShadow 2
        fi
        set_dword DictIsOn 1
        start_program "$program/vokabix.exe" || break
        read_in_places "$look" "$dpi"
        if [ "$dpi" = 96 ] && [ "$look" = default ]; then
            begin "a tip the cursor is moved onto hides"
            start_line "$line" 300
            read -r x y <<<"$(place word-5)"
            xdotool mousemove "$x" "$y"
            if wait_until 6 shown_tip_starts map; then
                read -r left top right bottom <<<"$(tip_corners)"
                xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
                wait_absent 3.5 0.5 tip_shown || fail "the tip stayed under the cursor"
            else
                fail "no tip on screen for \"map\" ($(where_tips_are))"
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
            if wait_until 6 shown_tip_starts take; then
                check_placement "take" "$x" "$y"
                read -r left top right bottom <<<"$(tip_corners)"
                [ $((bottom - top)) -gt 300 ] || fail "the tip is only $((bottom - top)) pixels tall"
                [ $((right - left)) -le $((600 + 40)) ] ||
                    fail "the tip is $((right - left)) pixels wide"
                text_lines="$(tip_text | wc -l)"
                # The oracle keeps no index files in the user's cache.
                article="$("$e2e_root/build/native/tools/vokabix-lookup" --no-index-cache \
                    --dicts "$program/Dicts" --at 4 "we take" 2>/dev/null)"
                expected_lines="$(wc -l <<<"$article")"
                last_line="$(awk 'NF' <<<"$article" | tail -1 | sed 's/^• //')"
                echo "take: window text $text_lines lines, article $expected_lines lines," \
                    "last \"$last_line\"" >>"$figures"
                [[ "$(tip_text)" == *"$last_line"* ]] ||
                    fail "the window text lacks the article's last line \"$last_line\""
                shot "take-96"
            else
                fail "no tip on screen for \"take\" (tip: $(tip_first_line); $(where_tips_are))"
            fi
            stop_line
        fi
        close_program
    done
done
[ -n "$dpi_changed" ] && vx_set_logical_dpi "" && dpi_changed=""
wine reg delete "$key" /f >/dev/null 2>&1
echo "reading_along: placements in $figures"
e2e_finish
