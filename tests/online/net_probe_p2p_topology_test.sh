#!/bin/bash
# N consoles (2 to 4) in one session open a peer-to-peer stream socket of one topology: probe A
# (account 1) creates a session of N slots, the others join it by auto-match; all open the socket
# (event 1), A sends to every other member and each of them receives A's text from slot mask 0x1.
# In the star, member 1's send to the owner and member 2 reaches the owner only: the next text
# member 2 hears is the owner's, sent after member 1's arrived. Every wait is for a line of a probe's
# output (the time limits only turn a hang into a failure).
# usage: net_probe_p2p_topology_test.sh GAME_SERVER NET_PROBE N star|mesh|full
. "$(dirname "$0")/net_probe_two_consoles.sh" "p2p_${4}_$3" "$1" "$2"
count=$3
topology=$4
start_consoles $(seq 2 "$count")

start='start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\n'
printf "${start}session-create $count\n" >&5
await_a 'session-create 0' || fail "A created no session"
for k in $(seq 2 "$count"); do
    send_k "$k" "${start}session-open $count\n"
    await_k "$k" 'session-open 0' || fail "console $k did not join A's session"
done
printf "p2p-startup 3\np2p-open stream $topology\n" >&5
for k in $(seq 2 "$count"); do send_k "$k" "p2p-startup 3\np2p-open stream $topology\n"; done
await_a 'p2p-open 0' || fail "A's socket did not open"
for k in $(seq 2 "$count"); do await_k "$k" 'p2p-open 0' || fail "console $k's socket did not open"; done

others=$(( (1 << count) - 2 ))
printf "p2p-send $others hello\n" >&5
await_a 'p2p-send 0' || fail "A's send failed"
for k in $(seq 2 "$count"); do
    send_k "$k" 'p2p-recv\n'
    await_k "$k" 'p2p-recv 0x00000001 hello' || fail "console $k did not receive A's text"
done
if [ "$topology" = star ] && [ "$count" -ge 3 ]; then
    send_k 2 'p2p-send 5 star\n'
    await_k 2 'p2p-send 0' || fail "member 1's send failed"
    printf 'p2p-recv\n' >&5
    await_a 'p2p-recv 0x00000002 star' || fail "the owner did not receive member 1's text"
    # Member 2's next text is the owner's, sent after member 1's reached the owner: member 1's
    # never came.
    printf 'p2p-send 4 after\n' >&5
    await_a 'p2p-send 0' || fail "A's second send failed"
    send_k 3 'p2p-recv\n'
    await_k 3 'p2p-recv 0x00000001 after' || fail "member 2 heard member 1 through a star"
fi
echo PASS
