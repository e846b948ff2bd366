#!/usr/bin/env bash
# Draws the program's icons and its hand cursor with ImageMagick into
# src/resources/icons/. Each picture is drawn once on a 64x64 canvas and scaled
# down, so that every size shows the same shape.
# Usage: tools/generators/draw_icons.sh [output-folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-src/resources/icons}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

font=DejaVu-Sans-Bold

canvas() { convert -size 64x64 xc:none "$@"; }

# The "on" badge: a red disc with a white V; "off" is the same in grey.
badge() {
    local fill="$1" rim="$2" file="$3"
    canvas -fill "$fill" -stroke "$rim" -strokewidth 4 -draw "circle 32,32 32,4" \
        -stroke none -fill white -font "$font" -pointsize 40 -gravity center \
        -annotate +0+2 V "$file"
}

# The start badge: the on badge with a small white clock face in a corner.
start_badge() {
    badge '#d7261e' '#8c1010' "$work/start_base.png"
    convert "$work/start_base.png" -fill white -stroke '#8c1010' -strokewidth 3 \
        -draw "circle 48,48 48,34" -stroke '#8c1010' -strokewidth 3 \
        -draw "line 48,48 48,39" -draw "line 48,48 55,48" "$1"
}

program_icon() {
    canvas -fill '#1f4e9a' -stroke '#0d2a5c' -strokewidth 3 \
        -draw "roundrectangle 4,4 60,60 10,10" \
        -fill '#d7261e' -stroke white -strokewidth 3 -draw "circle 32,32 32,12" \
        -stroke none -fill white -font "$font" -pointsize 30 -gravity center \
        -annotate +0+1 V "$1"
}


books() {
    canvas -fill '#b3261e' -stroke '#202020' -strokewidth 2 -draw "rectangle 6,12 20,58" \
        -fill '#1f6f3a' -draw "rectangle 22,8 36,58" \
        -fill '#1f4e9a' -draw "polygon 40,16 52,12 62,56 50,60" \
        -fill white -stroke none -draw "rectangle 9,18 17,22" -draw "rectangle 25,14 33,18" \
        "$1"
}

single_book() {
    canvas -fill '#1f4e9a' -stroke '#0d2a5c' -strokewidth 3 \
        -draw "roundrectangle 12,6 54,58 4,4" \
        -fill '#f2f2f2' -stroke '#0d2a5c' -strokewidth 2 -draw "rectangle 12,50 54,58" \
        -fill '#ffd24a' -stroke none -draw "rectangle 22,16 44,24" "$1"
}

gear() {
    local tooth="rectangle -6,-28 6,28"
    canvas -fill "#5a6470" -stroke none \
        -draw "translate 32,32 rotate 0 $tooth" -draw "translate 32,32 rotate 45 $tooth" \
        -draw "translate 32,32 rotate 90 $tooth" -draw "translate 32,32 rotate 135 $tooth" \
        -draw "circle 32,32 32,10" -fill "#dfe3e8" -draw "circle 32,32 32,22" "$1"
}

about() {
    canvas -fill '#1f6fd0' -stroke '#0d3c80' -strokewidth 3 -draw "circle 32,32 32,4" \
        -stroke none -fill white -font "$font" -pointsize 40 -gravity center \
        -annotate +0+2 i "$1"
}

house() {
    canvas -fill '#d7261e' -stroke '#6a1010' -strokewidth 3 \
        -draw "polygon 32,4 4,30 60,30" \
        -fill '#f0d9a0' -stroke '#6a4a10' -draw "rectangle 12,30 52,60" \
        -fill '#6a4a10' -stroke none -draw "rectangle 27,40 37,60" "$1"
}

envelope() {
    canvas -fill '#fafafa' -stroke '#404040' -strokewidth 3 -draw "rectangle 4,14 60,50" \
        -fill none -draw "polyline 4,14 32,36 60,14" "$1"
}

pencil() {
    canvas -fill '#f2b600' -stroke '#5a4300' -strokewidth 2 \
        -draw "polygon 44,6 58,20 22,56 8,42" \
        -fill '#f0d0a0' -draw "polygon 8,42 22,56 4,60" \
        -fill '#e06080' -draw "polygon 44,6 58,20 52,26 38,12" "$1"
}

plus() {
    canvas -fill '#2e9d3a' -stroke '#145a1c' -strokewidth 3 \
        -draw "polygon 24,6 40,6 40,24 58,24 58,40 40,40 40,58 24,58 24,40 6,40 6,24 24,24" \
        "$1"
}

cross() {
    canvas -stroke '#7a0c0c' -strokewidth 16 -draw "line 12,12 52,52" -draw "line 52,12 12,52" \
        -stroke '#d7261e' -strokewidth 10 -draw "line 12,12 52,52" -draw "line 52,12 12,52" \
        "$1"
}

pin() {
    canvas -fill '#d7261e' -stroke '#6a1010' -strokewidth 3 -draw "circle 32,20 32,6" \
        -stroke '#404040' -strokewidth 5 -draw "line 32,34 32,60" "$1"
}

floppy() {
    canvas -fill '#1f4e9a' -stroke '#0d2a5c' -strokewidth 3 \
        -draw "polygon 6,6 50,6 58,14 58,58 6,58" \
        -fill '#f2f2f2' -stroke none -draw "rectangle 16,8 46,26" \
        -fill '#1f4e9a' -draw "rectangle 36,11 42,23" \
        -fill '#dcdcdc' -draw "rectangle 14,36 50,56" "$1"
}

hand() {
    # Fingertip of the index finger at (12,0) on the 64 canvas: hot spot (6,0) at 32x32.
    canvas -fill white -stroke black -strokewidth 3 \
        -draw "roundrectangle 6,1 18,40 6,6" \
        -draw "roundrectangle 18,22 28,44 5,5" \
        -draw "roundrectangle 28,24 38,46 5,5" \
        -draw "roundrectangle 38,27 48,48 5,5" \
        -draw "roundrectangle 6,36 48,62 8,8" \
        -stroke none -draw "rectangle 8,36 46,46" "$1"
}

# Writes an .ico holding the given sizes of one picture.
to_ico() {
    local source="$1" target="$2"
    shift 2
    local parts=()
    for size in "$@"; do
        convert "$source" -resize "${size}x${size}" "$work/part_$size.png"
        parts+=("$work/part_$size.png")
    done
    convert "${parts[@]}" "$target"
}

# An .ico and a .cur differ only in the type word and in the meaning of two fields
# of each directory entry, which hold the hot spot in a cursor.
ico_to_cur() {
    local source="$1" target="$2" hotX="$3" hotY="$4"
    cp "$source" "$target"
    printf '\x02\x00' | dd of="$target" bs=1 seek=2 conv=notrunc status=none
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((hotX & 255)) $((hotX >> 8)) \
        $((hotY & 255)) $((hotY >> 8)))" | dd of="$target" bs=1 seek=10 conv=notrunc status=none
}

program_icon "$work/program.png"
badge '#d7261e' '#8c1010' "$work/on.png"
badge '#9a9a9a' '#5a5a5a' "$work/off.png"
start_badge "$work/start.png"
gear "$work/options.png"
books "$work/dictionaries.png"
about "$work/about.png"
house "$work/house.png"
envelope "$work/envelope.png"
pencil "$work/change.png"
plus "$work/add.png"
cross "$work/delete.png"
pin "$work/on_top.png"
floppy "$work/save.png"
single_book "$work/dictionary.png"
hand "$work/hand.png"

to_ico "$work/program.png" "$out/program.ico" 48 32 16
for name in on off start options dictionaries about house envelope change add delete on_top save \
        dictionary; do
    to_ico "$work/$name.png" "$out/$name.ico" 32 16
done
to_ico "$work/hand.png" "$work/hand.ico" 32
ico_to_cur "$work/hand.ico" "$out/hand.cur" 6 0
echo "Icons written to $out"
