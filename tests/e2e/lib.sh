# Sourced by the end-to-end scripts: the rig (X server, Wine prefix, artefacts), named
# checks, waits with deadlines, and probes of what the screen shows.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init NAME BUILD_DIR      once, at the top of the script
#   begin "what is checked"; ...; fail "what went wrong"
#   e2e_finish                   last line: prints the count and sets the exit status
#
# A window counts as shown when X has it viewable, and as gone when X no longer does;
# a Win32 flag says nothing about the screen under Wine. Each user action is done once
# and then waited for; only the rig's own steps are retried (rig_retry), and say so.

# shellcheck source=../../scripts/wine-env
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-env"

e2e_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
key='HKCU\Software\Tandrel\Vokabix'
program_pid=""
target_pid=""
e2e_cleanups=()
e2e_prefix_lock=""

# --- checks ---------------------------------------------------------------------------

# begin WHAT, fail WHAT WENT WRONG: from checks.sh, which the older scripts source alone.
# shellcheck source=checks.sh
source "$e2e_root/tests/e2e/checks.sh"

# e2e_finish: the last line of a script.
e2e_finish() {
    echo "$checks_name: $failures failure(s) in $((SECONDS - e2e_started)) s"
    [ "$failures" -eq 0 ]
}

# --- the rig --------------------------------------------------------------------------

# rig_retry TIMES WHAT COMMAND...: a step of the rig (not of the product) that may fail
# now and then, such as starting a Wine process; every retry is printed.
rig_retry() {
    local times=$1 what=$2 attempt
    shift 2
    for ((attempt = 1; attempt <= times; ++attempt)); do
        "$@" && return 0
        [ "$attempt" -lt "$times" ] && echo "  rig: $what failed, try $((attempt + 1)) of $times"
    done
    return 1
}

# e2e_on_cleanup COMMAND: run at the exit, before the Wine session ends.
e2e_on_cleanup() {
    e2e_cleanups+=("$1")
}

e2e_cleanup() {
    local command
    for command in "${e2e_cleanups[@]}"; do
        eval "$command"
    done
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null
    vx_wine_cleanup
    [ -n "$e2e_prefix_lock" ] && exec {e2e_prefix_lock}>&-
    rm -rf "$work"
}

# e2e_init NAME BUILD_DIR: an X server of the script's own, a Wine prefix nobody else
# uses at the moment, a work folder, and the artefact folder
# build/e2e-artefacts/NAME (emptied). The suite's scripts share build/wine-prefix one
# after the other; a script started while another holds it takes build/wine-prefix-NAME,
# so it can run beside a running suite.
e2e_init() {
    checks_name=$1
    build="$(cd "${2:?usage: $1.sh BUILD_DIR}" && pwd)"
    e2e_started=$SECONDS
    artefacts="$e2e_root/build/e2e-artefacts/$1"
    rm -rf "$artefacts"
    mkdir -p "$artefacts"
    work="$(mktemp -d)"
    trap e2e_cleanup EXIT
    local prefix="$e2e_root/build/wine-prefix"
    mkdir -p "$e2e_root/build"
    exec {e2e_prefix_lock}>"$prefix.lock"
    # The wineserver of the script before inherits the lock and can outlive it a moment.
    if ! flock -w 15 "$e2e_prefix_lock"; then
        exec {e2e_prefix_lock}>&-
        prefix="$e2e_root/build/wine-prefix-$1"
        exec {e2e_prefix_lock}>"$prefix.lock"
        flock -n "$e2e_prefix_lock" ||
            { echo "$1: $prefix is in use by another run of $1" >&2; exit 2; }
        echo "$1: build/wine-prefix is in use; this run uses $prefix"
    fi
    rig_retry 3 "starting Xvfb" vx_start_xvfb || exit 1
    vx_wine_prefix "$prefix"
}

# need_files FILE...: ends the script unless the build made them.
need_files() {
    local file
    for file in "$@"; do
        [ -f "$file" ] || { echo "$checks_name: build $build first (windows preset with tests)" >&2; exit 2; }
    done
}

# --- waits ----------------------------------------------------------------------------

e2e_now() { date +%s%N; }

# wait_until SECONDS COMMAND...: true as soon as COMMAND holds; false once SECONDS
# (fractions allowed) have passed without it.
wait_until() {
    local deadline
    deadline=$(($(e2e_now) + $(e2e_nanoseconds "$1")))
    shift
    until "$@"; do
        [ "$(e2e_now)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# wait_absent SECONDS SETTLE COMMAND...: true once COMMAND has failed without a break for
# SETTLE seconds, so that a late window still counts; false if that does not happen
# within SECONDS.
wait_absent() {
    local deadline settle since=""
    deadline=$(($(e2e_now) + $(e2e_nanoseconds "$1")))
    settle=$(e2e_nanoseconds "$2")
    shift 2
    while :; do
        if "$@"; then
            since=""
        else
            [ -n "$since" ] || since=$(e2e_now)
            [ $(($(e2e_now) - since)) -ge "$settle" ] && return 0
        fi
        [ "$(e2e_now)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# wait_steady SECONDS SETTLE COMMAND...: true once COMMAND's output has stayed the same
# for SETTLE seconds (a timer of the program has run and nothing follows).
wait_steady() {
    local deadline settle last="" since output
    deadline=$(($(e2e_now) + $(e2e_nanoseconds "$1")))
    settle=$(e2e_nanoseconds "$2")
    shift 2
    last="$("$@")"
    since=$(e2e_now)
    while [ "$(e2e_now)" -lt "$deadline" ]; do
        sleep 0.05
        output="$("$@")"
        if [ "$output" != "$last" ]; then
            last=$output
            since=$(e2e_now)
        elif [ $(($(e2e_now) - since)) -ge "$settle" ]; then
            return 0
        fi
    done
    return 1
}

e2e_nanoseconds() {
    awk -v s="$1" 'BEGIN { printf "%.0f", s * 1000000000 }'
}

# seconds_since NANOSECONDS: the time since a stamp of e2e_now, as seconds with decimals.
seconds_since() {
    awk -v a="$1" -v b="$(e2e_now)" 'BEGIN { printf "%.2f", (b - a) / 1e9 }'
}

# --- the screen -----------------------------------------------------------------------

# x_windows_named REGEX: the X ids of the top-level windows whose name matches.
x_windows_named() {
    xwininfo -root -children 2>/dev/null |
        awk -v re="$1" 'match($0, /"[^"]*"/) { name = substr($0, RSTART + 1, RLENGTH - 2);
            if (name ~ re) print $1 }'
}

# x_viewable ID: X shows that window.
x_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# window_on_screen REGEX: a window of that name is viewable.
window_on_screen() {
    local id
    for id in $(x_windows_named "$1"); do
        x_viewable "$id" && return 0
    done
    return 1
}

# x_viewable_rects: "id x y w h" of every viewable top-level window, top of the stack first.
x_viewable_rects() {
    local id geometry
    for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'); do
        geometry="$(xwininfo -id "$id" 2>/dev/null)" || continue
        grep -q 'Map State: IsViewable' <<<"$geometry" || continue
        awk -v id="$id" '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { print id, x, y, w, h }' <<<"$geometry"
    done
}

# window_at_rect X Y W H [SLACK]: a viewable window covers that rectangle to SLACK pixels.
window_at_rect() {
    local slack=${5:-2}
    x_viewable_rects | awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v s="$slack" '
        function near(a, b) { return a - b <= s && b - a <= s }
        near($2, x) && near($3, y) && near($4, w) && near($5, h) { found = 1 }
        END { exit !found }'
}

# window_on_top REGEX: a window of that name is viewable and no other viewable window
# covers its centre, so a user sees it.
window_on_top() {
    local ids
    ids=" $(x_windows_named "$1" | tr '\n' ' ')"
    x_viewable_rects | awk -v ids="$ids" '
        { inside = index(ids, " " $1 " ") > 0 }
        inside { cx = $2 + $4 / 2; cy = $3 + $5 / 2; n = split(above, r, ";")
                 for (i = 1; i < n; ++i) { split(r[i], a, " ")
                     if (cx >= a[1] && cx < a[1] + a[3] && cy >= a[2] && cy < a[2] + a[4]) exit 1 }
                 found = 1; exit 0 }
        { above = above $2 " " $3 " " $4 " " $5 ";" }
        END { exit !found }'
}

# shot NAME [WxH+X+Y]: a screenshot of the whole screen, or of that part, into the artefacts.
shot() {
    if [ -n "${2:-}" ]; then
        import -window root png:- 2>/dev/null | convert png:- -crop "$2" +repage "$artefacts/$1.png"
    else
        import -window root "$artefacts/$1.png"
    fi && echo "  screenshot: $artefacts/$1.png"
}

# dark_share X Y W H: the share (0 to 1) of nearly black pixels in that part of the screen.
dark_share() {
    import -window root png:- 2>/dev/null |
        convert png:- -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 8% \
            -format '%[fx:1-mean]' info: 2>/dev/null
}

# --- the program ----------------------------------------------------------------------

# probe ARGS: the tray probe (vx_probe.exe), its answer without carriage returns.
probe() { wine "$build/e2e/vx_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# set_dword NAME VALUE [KEY]: a REG_DWORD of the program's settings.
set_dword() { wine reg add "${3:-$key}" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

# key_listing [KEY]: reg query's listing of the key, or Wine's own words for a missing key.
# A wine process now and then dies before it prints anything (a rig fault): only then is
# it asked again, and said so.
key_listing() {
    local listing="" attempt
    for attempt in 1 2 3; do
        # A key without values prints only its CR LF.
        listing="$(wine reg query "${1:-$key}" 2>/dev/null)"
        [ -n "$listing" ] && break
        [ "$attempt" -lt 3 ] && echo "  rig: reg query of the key printed nothing, asked again" >&2
    done
    tr -d '\r' <<<"$listing"
}
# value_of NAME [KEY]: "TYPE DATA" of a registry value, empty when it is missing.
value_of() {
    key_listing "${2:-$key}" | awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}
value_is() { [ "$(value_of "$1" "${3:-$key}")" = "$2" ]; }
expect_value() {
    local actual
    actual="$(value_of "$1" "${3:-$key}")"
    [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}

# log_file: the program's diagnostic log in the user's local application data.
log_file() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Vokabix/vokabix.log' 2>/dev/null | head -1; }
# logged TEXT: a line of the log says exactly TEXT after its time; logged_like: a line
# matches the extended regular expression.
logged() { local file; file="$(log_file)"; [ -n "$file" ] && grep -q "Z $1"$'\r'"\$" "$file"; }
logged_like() { local file; file="$(log_file)"; [ -n "$file" ] && grep -Eq "Z $1"$'\r'"\$" "$file"; }

# fresh_program: a copy of the program folder in $work/program and an empty settings key.
fresh_program() {
    rm -rf "$work/program"
    cp -r "$build/bin" "$work/program"
    wine reg delete "$key" /f >/dev/null 2>&1
}

tray_count_is() { [ "$(probe count)" = "$1" ]; }
# tray_is_there: the program's icon is in Wine's tray window on screen.
tray_is_there() { tray_count_is 1 && window_on_screen '^Wine System Tray$'; }
program_ended() { [ -z "$program_pid" ] || ! kill -0 "$program_pid" 2>/dev/null; }

# start_program [EXE]: starts the program (default $work/program/vokabix.exe) and waits
# until its tray is ready for clicks, at most ready_seconds (default 30; large
# dictionaries load first).
start_program() {
    wine "${1:-$work/program/vokabix.exe}" >/dev/null 2>&1 &
    program_pid=$!
    wait_until "${ready_seconds:-30}" tray_count_is 1 || { fail "no tray window appeared"; return 1; }
    probe wait-ready "${ready_seconds:-30}" >/dev/null || { fail "the tray never became ready"; return 1; }
}

# close_program: "Закрыть" from the tray, then waits for the end; fails on another status.
close_program() {
    probe command 145 >/dev/null
    wait_for_end
}

# wait_for_end: waits for the program to end by itself and checks its exit status.
wait_for_end() {
    wait_until 30 program_ended || { fail "the program did not end"; return 1; }
    wait "$program_pid"
    local status=$?
    program_pid=""
    [ "$status" -eq 0 ] || { fail "exit status $status"; return 1; }
}

# kill_program: ends the program and every Wine process of this prefix at once.
kill_program() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wineserver -k >/dev/null 2>&1
    [ -n "$program_pid" ] && wait "$program_pid" 2>/dev/null
    program_pid=""
}

# tray_window: the X id of Wine's tray window.
tray_window() { x_windows_named '^Wine System Tray$' | head -n 1; }

# tray_look: a digest of the pixels of Wine's tray window (the icon shows whether
# translation is on); tray_look_is_not DIGEST: it has changed since.
tray_look() { import -window "$(tray_window)" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
tray_look_is_not() { [ "$(tray_look)" != "$1" ]; }

# warm_up_move X Y: the documented first move into a program started a moment ago, which
# Wine can lose while the hook library loads into it; the move that is checked follows.
warm_up_move() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousemove_relative -- 2 0
}

# open_tray_menu: a right click on the icon, once; true when the menu is on screen.
open_tray_menu() {
    local tray started
    tray="$(tray_window)"
    [ -n "$tray" ] || { fail "no tray window"; return 1; }
    started=$(e2e_now)
    xdotool mousemove --window "$tray" 8 8 click 3
    wait_until 5 menu_on_screen && return 0
    if wait_until 10 menu_on_screen; then
        fail "the tray menu reached the screen only after $(seconds_since "$started") s"
        return 0
    fi
    fail "the tray menu is not on screen (Win32: '$(probe menu-rect)'; X: $(x_viewable_rects | tr '\n' ' '))"
    shot tray-menu-not-on-screen
    return 1
}

# menu_on_screen: a viewable window that Win32 calls the open menu of the tray.
menu_on_screen() {
    local rect
    read -r -a rect <<<"$(probe menu-rect)"
    [ "${#rect[@]}" = 4 ] && window_at_rect "${rect[@]}"
}

# --- the capture target ---------------------------------------------------------------

# start_target [ARGS...]: capture_target.exe with ARGS, its places in $work/places, once X
# shows its window. Under load a fresh Wine process now and then never shows its window:
# that start is the rig's, and is tried again.
start_target() {
    rig_retry 2 "starting the capture target" start_target_once "$@" ||
        { fail "the capture target did not start"; return 1; }
}
start_target_once() {
    stop_target
    wine "$build/e2e/capture_target.exe" "$@" >"$work/places.raw" 2>/dev/null &
    target_pid=$!
    if wait_until 20 grep -q '^empty ' "$work/places.raw" &&
        wait_until 10 window_on_screen '^Capture target$'; then
        tr -d '\r' <"$work/places.raw" >"$work/places"
        return 0
    fi
    stop_target
    return 1
}
stop_target() {
    [ -n "$target_pid" ] && kill "$target_pid" 2>/dev/null && wait "$target_pid" 2>/dev/null
    target_pid=""
}

# place NAME: "X Y" of a named spot of the capture target.
place() { grep "^$1 " "$work/places" | cut -d' ' -f2-; }

# focus_target: a click on the target's empty spot, once, so that it is the active program.
# Without a window manager X's focus follows the pointer (PointerRoot) and Win32's
# activation shows nowhere outside; input after it stays in order, and what each key does
# is checked.
focus_target() { xdotool mousemove $(place empty) click 1; }

# rest_on X Y: the pointer to the target's empty spot, then to rest on X Y, so that the
# hook sees a move of more than a few pixels. Wine merges pointer moves that follow each
# other closely, so the first one is made as a warm-up move.
rest_on() {
    warm_up_move $(place empty)
    xdotool mousemove "$1" "$2"
}

# --- tips -----------------------------------------------------------------------------

# --- the options sheet and other dialogs of the program ---------------------------------

# dialog_is_open: the program has a dialog open, as Win32 has it.
dialog_is_open() { [ "$(probe dialog-open)" = 1 ]; }
# sheet_on_screen: a dialog is open for Win32 and X shows a window of its caption (X has
# the client area only, not the rectangle Win32 gives). sheet_shown: open for Win32, or
# still on screen.
sheet_title=""
sheet_on_screen() {
    dialog_is_open || return 1
    sheet_title="$(probe title)"
    [ -n "$sheet_title" ] && window_on_screen "^$sheet_title\$"
}
sheet_shown() { dialog_is_open || { [ -n "$sheet_title" ] && window_on_screen "^$sheet_title\$"; }; }
# tab_is N: the sheet shows its page N. click_control ID: one click on a control's centre.
tab_is() { [ "$(probe tab)" = "$1" ]; }
click_control() { xdotool mousemove $(probe where "$1") click 1; }

# --- the dictionary window, read from outside by vx_dict_probe.exe --------------------

dict_probe() { wine "$build/e2e/vx_dict_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
# field NAME: one field of the window's state ("search", "selected", "window", ...).
field() { dict_probe state | awk -v name="$1" -F= '$1 == name { sub(/^[^=]*=/, ""); print; exit }'; }
field_is() { [ "$(field "$1")" = "$2" ]; }
field_starts() { case "$(field "$1")" in "$2"*) return 0 ;; *) return 1 ;; esac; }
expect_field() {
    wait_until 5 field_is "$1" "$2" || fail "$1 is '$(field "$1")', expected '$2'"
}
message_is() { [ "$(dict_probe message | awk -F= '$1 == "text" { sub(/^text=/, ""); print }')" = "$1" ]; }
# answer_message TEXT yes|no|ok: waits for the message box with that text and answers it.
answer_message() {
    wait_until 10 message_is "$1" ||
        { fail "no message '$1' (open: $(dict_probe message | tr '\n' ' '))"; return 1; }
    dict_probe answer "$2" >/dev/null
    wait_absent 10 0.5 has_message || fail "the message did not close"
}
has_message() { dict_probe message >/dev/null; }
# click_in FIELD DX DY: clicks at an offset into a control whose rectangle the state gives.
click_in() {
    local rect
    read -r -a rect <<<"$(field "$1")"
    xdotool mousemove $((rect[0] + $2)) $((rect[1] + $3)) click 1
}

# tip_text: the text of the program's visible tip window, as Win32 has it.
tip_text() { wine "$build/e2e/capture_target.exe" --tip 2>/dev/null | tr -d '\r'; }

# tip_on_screen: X shows a window at the visible tip's rectangle.
tip_on_screen() {
    local rect
    read -r -a rect <<<"$(tip_rect)"
    [ "${#rect[@]}" = 4 ] && window_at_rect "${rect[@]}"
}

# tip_rect: "x y w h" of the visible tip window.
tip_rect() {
    local rect
    read -r -a rect <<<"$(wine "$build/e2e/capture_target.exe" --tip-rect 2>/dev/null | tr -d '\r')"
    [ "${#rect[@]}" = 4 ] && echo "${rect[0]} ${rect[1]} $((rect[2] - rect[0])) $((rect[3] - rect[1]))"
}

# tip_holds TEXT: the visible tip's text holds TEXT; shown_tip_holds: and X shows it. (Not
# through grep -q: it stops reading a long tip early, and pipefail then calls that false.)
tip_holds() {
    local text
    text="$(tip_text)"
    [[ $text == *"$1"* ]]
}
shown_tip_holds() { tip_holds "$1" && tip_on_screen; }
# tip_shown: Win32 has a visible tip, or X shows a window at its rectangle.
tip_shown() { [ -n "$(tip_text)" ] || tip_on_screen; }

# expect_tip TEXT [SECONDS]: a tip holding TEXT on screen within SECONDS (default 5).
expect_tip() {
    wait_until "${2:-5}" shown_tip_holds "$1" && return 0
    fail "no tip on screen holding \"$1\" (tip: $(tip_text | tr '\n' '|'); $(where_tips_are))"
    shot "no-tip-$failures"
    return 1
}
# expect_no_tip: no tip for Win32 nor on screen, for half a second, within 3 s.
expect_no_tip() {
    wait_absent 3 0.5 tip_shown && return 0
    fail "a tip is still shown: $(tip_text | tr '\n' '|')"
    shot "tip-left-$failures"
    return 1
}

# where_tips_are: the visible tip's rectangle for Win32 and the viewable windows for X.
where_tips_are() { echo "Win32 tip: '$(tip_rect)'; X: $(x_viewable_rects | tr '\n' ',')"; }
