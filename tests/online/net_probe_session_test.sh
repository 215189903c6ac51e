#!/bin/bash
# Two consoles meet in a session on the game-server stand-in: probe A (account 1) starts the session
# layer and creates a session of two slots with attribute 0 = 5; probe B (account 2) searches the
# sessions with attribute 0 = 5, finds A's with A as owner and its attribute, and asks to join it:
# the join finishes as session event 3; a search for attribute 0 = 6 finds nothing. A's message to
# its own slot comes back as session event 10 with its slot and text. (That the join succeeds and A
# hears of the member as session event 7 waits for the loopback backend to carry the peer session
# between stations.) Every wait is for a line of a probe's or the server's output (the time limits
# only turn a hang into a failure).
# usage: net_probe_session_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" session "$@"
run_b() {
    printf "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\n$1\nsession-cleanup\nclose\nawait 2\nnex-cleanup\ncleanup\n" |
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout 120 "$probe" --account 2
}

printf 'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\nsession-create 2 0=5\nsession-info\n' >&5
await_a 'session-startup 0' || fail "A did not start the session layer"
await_a 'event session 2 0' || fail "A's create did not finish"
await_a 'session-create 0' || fail "A created no session"
await_a 'session-info valid 1 slots 2 members 1 local 0 owner 0 attrs 0=5' || fail "A's session is not as created"

# A keeps polling while B joins, so its peer session answers B's.
printf 'poll 300\n' >&5
out=$(run_b 'session-search 0=6\nsession-search 0=5\nsession-join 0')
echo "$out" | sed 's/^/B: /'
grep -qx 'session-search 0' <<<"$out" || fail "B's search failed"
[ "$(grep -c '^session 0 ' <<<"$out")" -eq 1 ] || fail "B did not find exactly one session over both searches"
grep -qx 'session 0 slots 2 members 1 owner quor-player-1 attrs 0=5' <<<"$out" ||
    fail "B did not find A's session with A as owner and its attribute"
grep -Eqx 'event session 3 (0|0x[0-9a-f]{8})' <<<"$out" || fail "B's join did not finish"

# A message to the own slot comes back through the receive list as a session message.
printf 'session-send 0 hi\npoll 10\n' >&5
await_a 'session-send 0' || fail "A's message was not sent"
await_a 'event session 10 0' || fail "A's message did not come back as a session message"
await_a 'session message 0 hi' || fail "the session message does not hold A's slot and text"
printf 'session-leave\nsession-cleanup\nclose\nawait 2\nnex-cleanup\ncleanup\n' >&5
await_a 'session-leave 0' || fail "A did not leave"
await_a 'cleanup 0' || fail "A did not clean up"
exec 5>&-
wait "$a_pid"
rc=$?
a_pid=
[ "$rc" -eq 0 ] || fail "probe A exited $rc"
echo PASS
