#!/bin/bash
# Two consoles in one gathering over the loopback stations: probe A (account 1) creates a gathering
# of two slots that outlives its owner, probe B (account 2) finds and joins it; the host answers B's
# announcement, so both member tables print the same two slot lines and A hears of B as a member.
# A's gathering message to every member reaches B from A's slot, B's to A's slot reaches A from
# B's. Then A leaves: B hears of the departure, takes the session over as its host, names itself
# the gathering's owner on the server (the owner-change event) and holds one active slot, its own.
# Every wait is for a line of a probe's or the server's output (the time limits only turn a hang
# into a failure).
# usage: net_probe_join_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" join "$@"
start=$'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n'
printf '%smatch-create 2 migrate\n' "$start" >&5
await_a 'match-create 0' || fail "A created no gathering"

start_b
printf '%smatch-search\n' "$start" >&7
await_b 'gathering 0 slots 2 members 1 locked 0 owner quor-player-1' || fail "B did not find A's gathering"
printf 'match-join 0\nmembers\n' >&7
await_b 'match-join 0' || fail "B's join did not finish"
await_b 'slot 1 .*' || fail "B printed no second slot"
printf 'await 41\n' >&5
await_a 'event nex 41 0' || fail "A did not hear of B as a member"
printf 'members\n' >&5
await_a 'slot 1 .*' || fail "A printed no second slot"
a_slots=$(grep '^slot ' <<<"$a_lines")
b_slots=$(grep '^slot ' <<<"$b_lines")
[ "$a_slots" = "$b_slots" ] || fail "the member tables differ"
grep -Eq '^slot 0 owner active pid [0-9]+ rtt 0$' <<<"$a_slots" || fail "A is not the active owner in slot 0"
grep -Eq '^slot 1 member active pid [0-9]+ rtt 0$' <<<"$a_slots" || fail "B is not an active member in slot 1"

# Messages both ways, each from the sender's slot.
printf 'send-all hello\n' >&5
await_a 'send-all 0' || fail "A's message was refused"
printf 'recv\nsend-to 0 hi\n' >&7
await_b 'recv module 32 from slot 0 5 bytes "hello"' || fail "B did not receive A's message"
await_b 'send-to 0' || fail "B's message was refused"
printf 'recv\n' >&5
await_a 'recv module 32 from slot 1 2 bytes "hi"' || fail "A did not receive B's message"

# The owner leaves: B becomes the owner and the session's host.
printf 'match-leave\n' >&5
await_a 'match-leave 0' || fail "A did not leave"
printf 'await 42\nawait 39\nowner\nmembers\n' >&7
await_b 'event nex 39 0' || fail "B did not take the gathering over"
await_b 'owner 1' || fail "B does not own the gathering"
await_b 'slot 1 .*' || fail "B printed no second slot"
b_after=$(tail -n 2 <<<"${b_lines%$'\n'}" | sed 's/ pid [0-9]* / pid P /')
[ "$b_after" = $'slot 0 member inactive pid P rtt 0\nslot 1 owner active pid P rtt 0' ] ||
    fail "B does not hold one active slot, its own as the owner"

end_both
