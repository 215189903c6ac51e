#!/bin/bash
# One console's peer-to-peer sockets on the game-server stand-in: probe A (account 1) creates a
# session of two slots, starts the peer-to-peer layer over the transport with room for three sockets,
# opens the online core's reliable star stream socket (as owner it listens, and with nobody else in
# the session it opens at once: event 1 with result 0 and no member), finds that a send with nobody
# to send to fails with 0x80501008, closes it (event 2), then opens the unreliable mesh datagram
# socket, chats to nobody, hears nothing and closes it. Every wait is for a line of the probe's
# output (the time limits only turn a hang into a failure).
# usage: net_probe_p2p_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" p2p "$@"

printf 'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\nsession-create 2\np2p-startup 3\n' >&5
await_a 'session-create 0' || fail "A created no session"
await_a 'p2p-startup 0' || fail "A did not start the peer-to-peer layer"
printf 'p2p-open stream star\np2p-send 2 hi\np2p-close\n' >&5
await_a 'event p2p 1 0 0' || fail "the star socket did not open with no member reached"
await_a 'p2p-open 0' || fail "A's star socket did not open"
await_a 'p2p-send 0x80501006' || fail "a send to a slot without a member did not fail as such"
await_a 'event p2p 2 0 0' || fail "the star socket's close did not end in event 2"
await_a 'p2p-close 0' || fail "A did not close the star socket"
printf 'p2p-open dgram mesh\np2p-chat hello\np2p-recv 625\np2p-close\n' >&5
await_a 'p2p-open 0' || fail "A's datagram socket did not open"
await_a 'p2p-chat 0' || fail "a chat to nobody did not store nothing and succeed"
await_a 'p2p-recv none' || fail "A heard something nobody sent"
await_a 'p2p-close 0' || fail "A did not close the datagram socket"
printf 'session-leave\nsession-cleanup\nclose\nawait 2\nnex-cleanup\ncleanup\n' >&5
await_a 'cleanup 0' || fail "A did not clean up"
exec 5>&-
wait "$a_pid"
rc=$?
a_pid=
# The failed send is counted as a failure of the script.
[ "$rc" -eq 1 ] || fail "probe A exited $rc"
echo PASS
