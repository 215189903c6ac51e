#!/bin/bash
# The program's online mode against the game-server stand-in, both as programs: with the run script's
# --online and a scene script that leaves at once, the program signs in, opens the service, reaches
# the lobby (state 3) and comes back to offline (-1), linking to the server and unlinking; its online
# transcript is the golden one, the same in two runs. A battle asked for enters a room through the
# session, finds no opponent and leaves it (its own golden, and one of the card data it leaves in the
# save and on the server). With no server listening the service does not open: the transcript goes
# from state 2 through the error state and the lobby's exit to -1, never reaching 3, and the program
# still exits 0. A scene script or option the program cannot take exits
# 2 with one line on standard error and writes no transcript.
# usage: quor_online_lobby_test.sh QUOR GAME_SERVER CONTENT GOLDEN_DIR
# With QUOR_UPDATE_GOLDEN=1 in the environment the goldens are written instead of compared.
set -u
# As every test of the program run as a child process: no leak reports (the program leaves what the
# process end releases), no folder variables (the options alone decide).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QUOR_CONTENT_DIR QUOR_SAVE_DIR
# shellcheck source=../online/hang_limit.sh
source "$(dirname "$0")/../online/hang_limit.sh"
quor=$1
server=$2
content=$3
golden=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_online_lobby_XXXXXX")
pid=
finish() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

# run NAME [OPTIONS...]: the program headless on the stepped clock, linking to the server of the
# work folder; its status in $rc, its standard error in $work/NAME.err.
run() {
    local name=$1
    shift
    QUOR_ONLINE="${backend:-loopback}" QUOR_ONLINE_DATA="$work/server" timeout "$hang_limit" "$quor" --headless --clock=stepped \
        --exit-after-frames=2000000 "--content=$content" "--save=$work/save_$name" "$@" \
        >"$work/$name.out" 2>"$work/$name.err"
    rc=$?
}
# compare FILE GOLDEN: the file of the work folder is the golden one.
compare() {
    if [ "${QUOR_UPDATE_GOLDEN:-}" = 1 ]; then
        cp "$work/$1" "$golden/$2" || fail "cannot write $golden/$2"
        echo "wrote $golden/$2"
    elif ! diff -u "$golden/$2" "$work/$1"; then
        fail "$1 is not $2"
    fi
}
# card_data SAVE: the md5 of each file of the save folder, then of the card data the server stores
# (its certificate, key and port are made afresh in every run).
card_data() {
    (cd "$work/$1" && find . -type f | LC_ALL=C sort | xargs md5sum)
    (cd "$work/server" && md5sum datastore)
}

printf 'leave\n' >"$work/leave.txt"

# The server's clock is fixed at the start of an hour: the program's server time is then the login's
# time and its own stepped clock since, and the play points' hourly stamp is written at the same lines
# in every run (on the real clock a run that crossed the hour wrote the card data once more).
coproc SERVER { exec "$server" --data "$work/server" --time 2027-01-01T03:00:00 2>&1; }
pid=$SERVER_PID
# Reads the server's lines until one matches the pattern given.
await() {
    local line
    while IFS= read -r -t "$hang_limit" line <&"${SERVER[0]}"; do
        echo "server: $line"
        # shellcheck disable=SC2254
        case "$line" in $1) return 0 ;; esac
    done
    return 1
}
await "listening 127.0.0.1:*" || fail "the server named no listening address"

# 1. The lobby and back, twice: status 0, nothing on standard error, the same transcript.
for name in lobby_a lobby_b; do
    run "$name" --online "--online-script=$work/leave.txt" "--online-log=$work/$name.log"
    [ "$rc" -eq 0 ] || fail "the online run $name exited $rc: $(cat "$work/$name.err")"
    [ -s "$work/$name.err" ] && fail "the online run $name wrote on standard error: $(cat "$work/$name.err")"
    await "console * linked from 127.0.0.1:*" || fail "the server wrote no linked line for $name"
    await "console * unlinked" || fail "the server wrote no unlinked line for $name"
done
cat "$work/lobby_a.log"
# The second run finds the card data the first one stored on the server: its card lines differ.
cmp -s <(grep -v '^card ' "$work/lobby_a.log") <(grep -v '^card ' "$work/lobby_b.log") ||
    fail "two online runs wrote different transcripts"
grep -qx 'online state 2 -> 3' "$work/lobby_a.log" || fail "the lobby (state 3) was not reached"
[ "$(tail -n 1 "$work/lobby_a.log")" = 'online state 24 -> -1' ] || fail "the transcript does not end offline"
compare lobby_a.log online_lobby.txt

# 2. A battle asked for, then leave: the room is entered through the session and the peer-to-peer
# layer (their handlers made), the automatic match opens a gathering on the server, both sockets open
# as the gathering's owner (state 16), no opponent connects before the matching's time limit, and the
# room is left with the sockets, the peer-to-peer layer and the session ended before the lobby is
# left; the program then exits, its transport's threads ended.
printf 'battle\nleave\n' >"$work/battle.txt"
run room --online "--online-script=$work/battle.txt" "--online-log=$work/room.log"
[ "$rc" -eq 0 ] || fail "the online run with a battle exited $rc: $(cat "$work/room.err")"
await "console * linked from 127.0.0.1:*" || fail "the server wrote no linked line for the room"
await "console * unlinked" || fail "the server wrote no unlinked line for the room"
cat "$work/room.log"
grep -qx 'online handler session created' "$work/room.log" || fail "no session was made for the room"
grep -qx 'online state 12 -> 13' "$work/room.log" || fail "the automatic match did not run"
grep -qx 'online state 15 -> 16' "$work/room.log" || fail "the sockets were not opened as the owner"
grep -qx 'online handler p2p destroyed' "$work/room.log" || fail "the peer-to-peer layer was not let go"
grep -qx 'online handler session destroyed' "$work/room.log" || fail "the session was not ended"
[ "$(tail -n 1 "$work/room.log")" = 'online state 24 -> -1' ] || fail "the room's run does not end offline"
# The card data the menus write, digests and all, and what the run leaves in the save and on the
# server are the same in every run, on a busy host as on a quiet one: the program's clock waits on
# the server's answers, and the server's own time is fixed.
compare room.log online_room.txt
card_data save_room >"$work/room_card_data.txt"
compare room_card_data.txt online_room_card_data.txt

# 3. No server listening: the service does not open, the program leaves the online mode and exits 0.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
run refused --online "--online-log=$work/refused.log"
cat "$work/refused.log"
[ "$rc" -eq 0 ] || fail "the online run without a server exited $rc: $(cat "$work/refused.err")"
grep -q -- '-> 3$' "$work/refused.log" && fail "the lobby was reached without a server"
[ "$(tail -n 1 "$work/refused.log")" = 'online state 24 -> -1' ] || fail "the run without a server does not end offline"
compare refused.log online_no_server.txt

# 4. What the program cannot take: one line on standard error, status 2, no transcript.
printf 'leave\nfight\n' >"$work/bad.txt"
# check_refused NAME PATTERN OPTIONS...: status 2, a line on standard error matching PATTERN, no
# transcript.
check_refused() {
    local name=$1 pattern=$2
    shift 2
    run "$name" "$@"
    [ "$rc" -eq 2 ] || fail "$name exited $rc, not 2"
    grep -q -- "$pattern" "$work/$name.err" || fail "$name: no line naming what was refused: $(cat "$work/$name.err")"
    [ -e "$work/$name.log" ] && fail "$name wrote a transcript"
    return 0
}
check_refused bad_word "bad.txt: line 2" --online "--online-script=$work/bad.txt" "--online-log=$work/bad_word.log"
check_refused log_alone "--online-log goes only with --online" "--online-log=$work/log_alone.log" --quit
backend=nonsense check_refused bad_backend "QUOR_ONLINE must be" --online "--online-log=$work/bad_backend.log"
echo PASS
