#!/bin/bash
# Three consoles in one gathering over the loopback stations, and a fourth that finds it full: probe A
# (account 1) creates a gathering of three slots; B (account 2) and then C (account 3) auto-match
# into it, C linking to both stations already there; all three member tables print the same three
# active slot lines. D (account 4) auto-matches with the same criteria and, the gathering being
# full, makes one of its own, where it is the owner and the only member. Every wait is for a line of
# a probe's output (the time limits only turn a hang into a failure).
# usage: net_probe_three_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" three "$@"
start_consoles 2 3 4

start='start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n'
printf "${start}match-create 3\n" >&5
await_a 'match-create 0' || fail "A created no gathering"
for k in 2 3; do
    send_k "$k" "${start}match-auto 3\n"
    await_k "$k" 'match-auto 0' || fail "console $k did not join A's gathering"
done
# A hears of both members (an await takes every event of its kind that came while it polled; A
# prints events only while it runs a command).
while :; do
    a_lines=
    printf 'await 41\nmembers\n' >&5
    await_a 'slot 2 .*' || fail "A printed no third slot"
    heard=$((${heard:-0} + $(grep -c '^event nex 41 0$' <<<"$a_lines")))
    [ "$heard" -ge 2 ] && break
done
a_slots=$(grep '^slot ' <<<"$a_lines")
[ "$(grep -c ' active ' <<<"$a_slots")" = 3 ] || fail "A does not see three active members"
for k in 2 3; do
    send_k "$k" 'members\n'
    await_k "$k" 'slot 2 .*' || fail "console $k printed no third slot"
    [ "$(grep '^slot ' <<<"${lines[$k]}")" = "$a_slots" ] || fail "console $k's member table differs from A's"
done

send_k 4 "${start}match-auto 3\nowner\nmembers\n"
await_k 4 'match-auto 0' || fail "console 4 found no gathering and made none"
await_k 4 'owner 0' || fail "console 4 does not own its own gathering"
await_k 4 'slot 0 owner active .*' || fail "console 4 is not the active owner of slot 0"
printf 'members\n' >&5
await_a 'members 3' || fail "console 4 came into A's full gathering"
echo PASS
