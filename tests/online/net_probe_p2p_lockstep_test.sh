#!/bin/bash
# Two consoles play a lockstep exchange over the peer-to-peer layer: probe A (account 1) creates a
# session of two slots, probe B (account 2) joins it by auto-match; both start the layer, open the
# reliable star stream socket and run 600 steps of 800-byte packets; both print the same hash. Then
# a second run is cut by killing B: A prints "lockstep lost" and exits 1. Every wait is for a line
# of a probe's output (the time limits only turn a hang into a failure).
# usage: net_probe_p2p_lockstep_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" lockstep "$@"
mkfifo "$work/b_in" "$work/b_out"
b_pid=
QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account 2 <"$work/b_in" >"$work/b_out" 2>&1 &
b_pid=$!
exec 7>"$work/b_in" 8<"$work/b_out"
trap 'kill "$b_pid" 2>/dev/null; finish' EXIT
await_b() {
    local line
    while IFS= read -r -t "$hang_limit" line <&8; do
        echo "B: $line"
        [[ "$line" =~ ^($1)$ ]] && return 0
    done
    return 1
}

start='start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\n'
printf "${start}session-create 2\n" >&5
await_a 'session-create 0' || fail "A created no session"
printf "${start}session-open 2\n" >&7
await_b 'session-open 0' || fail "B did not join A's session"
printf 'p2p-startup 3\np2p-open stream star\nlockstep 600\n' >&5
printf 'p2p-startup 3\np2p-open stream star\nlockstep 600\n' >&7
await_a 'p2p-open 0' || fail "A's star socket did not open"
await_b 'p2p-open 0' || fail "B's star socket did not open"
await_a 'lockstep done 600 hash [0-9a-f]{8}' || fail "A did not finish the lockstep"
hash_a=${a_lines##*lockstep done 600 hash }
await_b "lockstep done 600 hash ${hash_a%%$'\n'*}" || fail "B did not finish with A's hash"

printf 'lockstep 100000\n' >&5
printf 'lockstep 100000\n' >&7
await_b 'lockstep step 100 hash [0-9a-f]{8}' || fail "the second run did not start"
kill "$b_pid"
await_a 'lockstep lost' || fail "A did not see B go"
exec 5>&-
wait "$a_pid"
rc=$?
a_pid=
[ "$rc" -eq 1 ] || fail "probe A exited $rc after the loss"
echo PASS
