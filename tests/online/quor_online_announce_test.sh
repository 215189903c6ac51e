#!/bin/bash
# A new player's first entries into the online mode as the program plays them: against a fresh
# game-server stand-in, the first run registers the delivery's task at the title, and by the time the
# mode reads the delivery its run has ended: the delivered announcement is shown once, then the name
# the keyboard is answered with is registered; a second run on the same save finds the task kept from
# the first start and the same announcement number, and shows no announcement and asks for no name;
# the card file names the player.
# usage: quor_online_announce_test.sh QUOR GAME_SERVER SRV_DATA CONTENT BOSS
set -u
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QUOR_CONTENT_DIR QUOR_SAVE_DIR
# shellcheck source=hang_limit.sh
source "$(dirname "$0")/hang_limit.sh"
quor=$1
server=$2
tool=$3
content=$4
boss=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_online_announce_XXXXXX")
pid=
finish() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; cat "$work"/run*.log 2>/dev/null; exit 1; }

printf 'leave\n' >"$work/leave.txt"
coproc SERVER { exec "$server" --data "$work/server" 2>&1; }
pid=$SERVER_PID
read -r -t "$hang_limit" line <&"${SERVER[0]}" || fail "the server wrote nothing"
while [[ "$line" != listening\ 127.0.0.1:* ]]; do
    read -r -t "$hang_limit" line <&"${SERVER[0]}" || fail "the server named no listening address"
done

# run K: the online run K on the one save, its transcript in runK.log.
run() {
    QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$work/server" timeout "$hang_limit" "$quor" --headless --clock=stepped \
        --exit-after-frames=2000000 "--content=$content" "--boss-dir=$boss" "--save=$work/save" --online --online-name=PLAYER2 \
        "--online-script=$work/leave.txt" "--online-log=$work/run$1.log" >"$work/out$1.txt" 2>"$work/err$1.txt"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "run $1 exited $rc: $(cat "$work/err$1.txt")"
}

run 1
[ "$(grep -cxF 'announcement shown' "$work/run1.log")" -eq 1 ] || fail "the first run did not show the announcement once"
grep -qxF 'name registered PLAYER2' "$work/run1.log" || fail "the first run registered no name PLAYER2"
[ -f "$work/save/boss/Card.task" ] || fail "the delivery kept no record of its task under the save folder"
grep -qxF 'scene 1 open' "$work/run1.log" || fail "the first run did not go on to the home scene"
"$tool" dump "$work/save/01/QuorUx/NetCSSrvUx.vqx" >"$work/dump.txt" || fail "the card file cannot be dumped"
grep -qxF 'name: "PLAYER2"' "$work/dump.txt" || fail "the card file does not name PLAYER2: $(grep '^name' "$work/dump.txt")"

run 2
grep -qxF 'announcement shown' "$work/run2.log" && fail "the second run showed the same announcement again"
grep -q '^name ' "$work/run2.log" && fail "the second run asked for a name again"
grep -qxF 'scene 1 open' "$work/run2.log" || fail "the second run did not reach the home scene"
echo PASS
