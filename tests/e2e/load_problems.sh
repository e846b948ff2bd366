#!/usr/bin/env bash
# End-to-end test of what the real vokabix.exe under Wine says of dictionaries it cannot
# read at start-up: a .dic of 5 GB (sparse) beside the default ones and a dictionary
# whose .cfg is 64 KB, and a planted journal: the program becomes ready, moves nothing, and
# its log names each with the reason.
# The log stays in
# build/e2e-artefacts/load_problems.
# Usage: tests/e2e/load_problems.sh BUILD_DIR   (a build of the windows preset with tests)
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init load_problems "${1:-}"
need_files "$build/bin/vokabix.exe" "$build/e2e/vx_probe.exe"

fresh_program
set_dword ShowStartupMsg 0
dicts="$work/program/Dicts"
printf 'huge=riesig\r\n' >"$dicts/huge.dic"
truncate -s 5G "$dicts/huge.dic" || { echo "load_problems: no sparse 5 GB file here" >&2; exit 2; }
printf 'wide=breit\r\n' >"$dicts/wide.dic"
head -c 65536 /dev/zero | tr '\0' ' ' >"$dicts/wide.cfg"
# A planted journal that would move one dictionary over another.
printf 'vokabix journal\nwide.dic\0huge.dic\0end\n' >"$dicts/vokabix.journal"
cp "$dicts/wide.dic" "$work/wide.dic"
# Lines of earlier runs in the same prefix must not pass for this one.
[ -n "$(log_file)" ] && rm -f "$(log_file)"

begin "the program becomes ready beside a file it cannot read"
start_program || { e2e_finish; exit; }

begin "the log names the file over the limit with the reason"
wait_until 10 logged "load: huge: the file could not be read (4 GB or more, more than a dictionary may hold); it is left out" ||
    fail "no line for huge.dic: $(tail -3 "$(log_file)" 2>/dev/null)"

begin "the log names the .cfg over the size of one"
wait_until 10 logged "load: wide: its .cfg is 64 KB or more and is not read: its title, code page and morphology are the defaults" ||
    fail "no line for wide.cfg: $(tail -3 "$(log_file)" 2>/dev/null)"

begin "the log says the planted journal was set aside, and nothing moved"
wait_until 10 logged_like 'load: .*vokabix\.journal .*; it was not followed and is now vokabix\.journal\..*' ||
    fail "no line for the journal: $(tail -3 "$(log_file)" 2>/dev/null)"
cmp -s "$dicts/wide.dic" "$work/wide.dic" || fail "wide.dic changed"
[ "$(stat -c %s "$dicts/huge.dic")" = $((5 << 30)) ] || fail "huge.dic changed"
[ -e "$dicts/vokabix.journal" ] && fail "the journal is still in place"

close_program
cp "$(log_file)" "$artefacts/vokabix.log" 2>/dev/null
grep 'Z load: ' "$artefacts/vokabix.log" | tr -d '\r' | sed 's/^/  /'
e2e_finish
