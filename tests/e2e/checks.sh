# Sourced by the end-to-end scripts: named checks that count their failures.
#   checks_name=NAME; begin "what is checked"; ... fail "what went wrong"
#   [ "$failures" -eq 0 ] at the end
failures=0
current=""
checks_name="${checks_name:-e2e}"

begin() {
    current="$1"
    echo "$checks_name: $1"
}

fail() {
    echo "  FAILED: $current: $*"
    failures=$((failures + 1))
}

# Keys reach Wine only while the pointer is over one of its windows: puts it over the tray.
point_at_tray() {
    local tray
    tray="$(xwininfo -root -children | awk '/"Wine System Tray"/ { print $1; exit }')"
    [ -n "$tray" ] && xdotool mousemove --window "$tray" 80 10
    return 0
}
