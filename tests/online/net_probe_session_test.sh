#!/bin/bash
# Two consoles meet in a session on the game-server stand-in: probe A (account 1) starts the session
# layer and creates a session of two slots with attribute 0 = 5; probe B (account 2) searches the
# sessions with attribute 0 = 5, finds A's with A as owner and its attribute, and joins it: B's join
# succeeds as session event 3 and A hears of the member as session event 7; a search for attribute
# 0 = 6 finds nothing. B's message to A's slot reaches A as session event 10 with B's slot and text,
# and A's message to its own slot comes back the same way with its own. Every wait is for a line of
# a probe's or the server's output (the time limits only turn a hang into a failure).
# usage: net_probe_session_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" session "$@"

printf 'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\nsession-create 2 0=5\nsession-info\n' >&5
await_a 'session-startup 0' || fail "A did not start the session layer"
await_a 'event session 2 0' || fail "A's create did not finish"
await_a 'session-create 0' || fail "A created no session"
await_a 'session-info valid 1 slots 2 members 1 local 0 owner 0 attrs 0=5' || fail "A's session is not as created"

# A keeps polling while B joins, so its peer session answers B's; B stays in the session until A
# has B's message.
printf 'poll 300\n' >&5
start_b
printf 'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nsession-startup\nsession-search 0=6\nsession-search 0=5\n' >&7
await_b 'session-search 0' || fail "B's first search failed"
await_b 'session-search 0' || fail "B's second search failed"
printf 'session-join 0\nsession-send 0 hi\nsession-info\n' >&7
await_b 'session-info .*' || fail "B printed no session"
[ "$(grep -c '^session 0 ' <<<"$b_lines")" -eq 1 ] || fail "B did not find exactly one session over both searches"
grep -qx 'session 0 slots 2 members 1 owner quor-player-1 attrs 0=5' <<<"$b_lines" ||
    fail "B did not find A's session with A as owner and its attribute"
grep -qx 'event session 3 0' <<<"$b_lines" || fail "B's join did not succeed"
grep -qx 'session-send 0' <<<"$b_lines" || fail "B's message was not sent"
grep -qx 'session-info valid 1 slots 2 members 2 local 1 owner 0 attrs 0=5' <<<"$b_lines" ||
    fail "B's session is not A's with B in slot 1"
await_a 'event session 7 0' || fail "A did not hear of B as a member"
await_a 'event session 10 0' || fail "B's message did not reach A as a session message"
await_a 'session message 1 hi' || fail "B's message does not hold B's slot and text"
printf 'session-cleanup\nclose\nawait 2\nnex-cleanup\ncleanup\n' >&7
await_b 'cleanup 0' || fail "B did not clean up"
exec 7>&-
wait "$b_pid" || fail "probe B exited $?"
b_pid=

# A message to the own slot comes back through the receive list as a session message.
printf 'session-send 0 hi\npoll 10\n' >&5
await_a 'session-send 0' || fail "A's message was not sent"
await_a 'session message 0 hi' || fail "A's message did not come back with A's slot and text"
printf 'session-leave\nsession-cleanup\nclose\nawait 2\nnex-cleanup\ncleanup\n' >&5
await_a 'session-leave 0' || fail "A did not leave"
await_a 'cleanup 0' || fail "A did not clean up"
exec 5>&-
wait "$a_pid"
rc=$?
a_pid=
[ "$rc" -eq 0 ] || fail "probe A exited $rc"
echo PASS
