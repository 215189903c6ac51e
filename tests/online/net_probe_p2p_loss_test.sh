#!/bin/bash
# A member loses the owner of its star socket: probe A (account 1) creates a session of two slots,
# probe B (account 2) joins it by auto-match, both open the reliable star stream socket; A is
# killed. B's socket reports the loss (event 8, its own slot gone with the session), and once B
# closes it, its end (event 2). Every wait is for a line of a probe's output (the time limits only
# turn a hang into a failure).
# usage: net_probe_p2p_loss_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" p2p_loss "$@"
start='start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\n'
printf "${start}session-create 2\n" >&5
await_a 'session-create 0' || fail "A created no session"
start_b
printf "${start}session-open 2\n" >&7
await_b 'session-open 0' || fail "B did not join A's session"
printf 'p2p-startup 3\np2p-open stream star\n' >&5
printf 'p2p-startup 3\np2p-open stream star\n' >&7
await_a 'p2p-open 0' || fail "A's star socket did not open"
await_b 'p2p-open 0' || fail "B's star socket did not open"

kill "$a_pid"
wait "$a_pid" 2>/dev/null
a_pid=
printf 'p2p-await 8\n' >&7
await_b 'event p2p 8 0x8050[0-9a-f]{4} 0' || fail "B's socket did not report the loss"
printf 'p2p-close\n' >&7
await_b 'event p2p 2 0 0' || fail "B's socket did not end"
await_b 'p2p-close 0' || fail "B's close failed"
echo PASS
