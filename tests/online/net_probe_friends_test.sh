#!/bin/bash
# The friends service's lists come from the game-server stand-in: probe A (account 1) makes account 2
# its friend and blocks 7, and sees both at once and again after logging in anew; probe B (account 2)
# then finds A among its friends with an empty block list, and blocking its own id is refused with
# the platform failure; a console that creates a gathering holds itself as its owner in slot 0.
# Every wait is for the end of a probe or a line of the server's output (the
# time limits only turn a hang into a failure).
# usage: net_probe_friends_test.sh GAME_SERVER NET_PROBE
set -u
# shellcheck source=hang_limit.sh
source "$(dirname "$0")/hang_limit.sh"
server=$1
probe=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_friends_XXXXXX")
data="$work/data"
server_pid=
finish() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkfifo "$work/server_lines"
"$server" --data "$data" >"$work/server_lines" 2>&1 &
server_pid=$!
exec 3<"$work/server_lines"
while IFS= read -r -t "$hang_limit" line <&3; do
    case "$line" in "listening 127.0.0.1:"*) break ;; esac
done
[ -s "$data/port" ] || fail "the server named no listening address"
# The server's lines are drained so that it never waits on a full pipe.
cat <&3 >/dev/null &

run() {
    printf "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n$2\nclose\nawait 2\nnex-cleanup\ncleanup\n" |
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account "$1"
}

out=$(run 1 'friends\nfriend-add 2\nblock 7\nfriends\nclose\nawait 2\nopen 17\nawait 1\nfriends')
echo "$out" | sed 's/^/A: /'
grep -qx 'friend-add 0' <<<"$out" || fail "A could not make account 2 its friend"
grep -qx 'block 0' <<<"$out" || fail "A could not block 7"
lists=$(grep -E '^(friends|friend|blocked) ' <<<"$out" | tr '\n' ' ')
[ "$lists" = "friends 0 blocked 0 friends 1 friend 2 blocked 1 blocked 7 friends 1 friend 2 blocked 1 blocked 7 " ] ||
    fail "A's lists were: $lists"

out=$(run 2 'friends\nblock 2\nowner\nmatch-create 2\nowner\nmatch-delete')
echo "$out" | sed 's/^/B: /'
lists=$(grep -E '^(friends|friend|blocked) ' <<<"$out" | tr '\n' ' ')
[ "$lists" = "friends 1 friend 1 blocked 0 " ] || fail "B's lists were: $lists"
grep -qx 'block 0x80200400' <<<"$out" || fail "B's block of its own id was not refused"
owners=$(grep '^owner ' <<<"$out" | tr '\n' ' ')
[ "$owners" = "owner 0x80200003 owner 0 " ] || fail "B's owner slots were: $owners"
echo PASS
