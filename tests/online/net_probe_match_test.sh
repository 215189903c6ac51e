#!/bin/bash
# Two consoles meet on the game-server stand-in: probe A (account 1) creates a gathering of two
# slots and stays, and sends itself a gathering message that its poll hands back; probe B (account
# 2) finds it by a search with A's account as owner and one of two members, and after A has closed
# it for participation finds it locked; A ends it, B's search finds nothing, B auto-matches and so
# owns a new gathering, which A's search then finds. Each member table holds its console as the
# owner in slot 0. Every wait is for a line of a probe's or the server's output (the time limits
# only turn a hang into a failure).
# usage: net_probe_match_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" match "$@"
# Probe B runs one script to its end.
run_b() {
    printf "start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n$1\nclose\nawait 2\nnex-cleanup\ncleanup\n" |
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account 2
}

printf 'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\nmatch-create 2\nmembers\n' >&5
await_a 'match-create 0' || fail "A created no gathering"
await_a 'members 1' || fail "A's table does not hold one member"
await_a 'slot 0 .*' || fail "A printed no slot 0"
a_principal=$(sed -n 's/^slot 0 owner active pid \([0-9]*\) rtt 0$/\1/p' <<<"$a_lines")
[ -n "$a_principal" ] || fail "A is not the active owner in slot 0"
# A gathering message A sends to its own slot comes back through its receive list and poll.
printf 'send-to 0 hello\nrecv\n' >&5
await_a 'send-to 0' || fail "A's send to itself was refused"
await_a 'recv module 32 from slot 0 5 bytes "hello"' || fail "A did not receive its own message"

out=$(run_b 'match-search')
echo "$out" | sed 's/^/B: /'
grep -qx 'match-search 0' <<<"$out" || fail "B's search failed"
grep -qx 'gathering 0 slots 2 members 1 locked 0 owner quor-player-1' <<<"$out" ||
    fail "B did not find A's gathering with A as owner"
grep -q '^gathering 1 ' <<<"$out" && fail "B found more than A's gathering"

printf 'match-lock 1\n' >&5
await_a 'match-lock 0' || fail "A did not lock its gathering"
out=$(run_b 'match-search')
echo "$out" | sed 's/^/B: /'
grep -qx 'gathering 0 slots 2 members 1 locked 1 owner quor-player-1' <<<"$out" || fail "B does not see the lock"

printf 'match-delete\nmembers\n' >&5
await_a 'match-delete 0' || fail "A did not end its gathering"
await_a 'members 0' || fail "A's table is not empty after the end"
out=$(run_b 'match-search\nmatch-auto 3\nmembers')
echo "$out" | sed 's/^/B: /'
grep -qx 'match-search 0' <<<"$out" && ! grep -q '^gathering ' <<<"$out" || fail "B still finds an ended gathering"
grep -qx 'match-auto 0' <<<"$out" || fail "B's auto-match did not make it the owner"
grep -Eqx 'slot 0 owner active pid [0-9]+ rtt 0' <<<"$out" || fail "B is not the active owner in slot 0"
b_principal=$(sed -n 's/^slot 0 owner active pid \([0-9]*\) rtt 0$/\1/p' <<<"$out")
[ "$b_principal" != "$a_principal" ] || fail "both consoles have one principal id"
# B has logged out: the server ended B's gathering with it, so A finds nothing.
printf 'match-search\nclose\nawait 2\nnex-cleanup\ncleanup\n' >&5
await_a 'match-search 0' || fail "A's search failed"
await_a 'cleanup 0' || fail "A did not clean up"
grep -q '^gathering ' <<<"$a_lines" && fail "A finds the gathering of a console that logged out"
exec 5>&-
wait "$a_pid"
rc=$?
a_pid=
[ "$rc" -eq 0 ] || fail "probe A exited $rc"
echo PASS
