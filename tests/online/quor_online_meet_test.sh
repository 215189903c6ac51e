#!/bin/bash
# Two players meet online, each in a program of its own, over the game-server stand-in: the first
# (account 1) asks for a battle, finds no gathering, opens one of its own through
# the automatic match and waits in it for an opponent (state 16); the second (account 2) then asks
# for a battle and its automatic match takes it into the first one's gathering. Both establish the
# two sockets, each reads the other's match message (the other's slot), both see the session locked
# (battle standby, state 20) and their matching screens write the match into the card data, and both
# fight the battle and leave the room and the online mode, the program exiting 0.
# Both run on the stepped clock, and each one's matching awaits the other program (a player's search
# gives up after 30 s, which a loaded host's start-up of the second program outlasts). Every wait is
# for a line of a transcript or of the server (the time limits only turn a hang into a failure).
# usage: quor_online_meet_test.sh QUOR GAME_SERVER CONTENT
set -u
quor=$1
server=$2
content=$3
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_meet
start 1
first=$player_pid
await_line 1 "$first" 'online state 15 -> 16' || fail "the first player did not come to wait in a gathering of its own"
start 2
second=$player_pid
both_end "$first" "$second"

# Player K reads the match message of the other's slot (the first one owns slot 0).
for k in 1 2; do
    log="$work/player$k.log"
    other=$((k == 1 ? 1 : 0))
    for line in 'online state 12 -> 13' 'online socket reliable established' 'online socket unreliable established' \
        'online state 16 -> 17' 'online state 19 -> 20' 'online state 20 -> 21'; do
        grep -qxF -- "$line" "$log" || fail "player $k's transcript has no line '$line'"
    done
    [ "$(grep -c '^match message from slot ' "$log")" = 1 ] || fail "player $k did not read exactly one match message"
    # The matching screen saw the pair ready: it marked the match in progress in the card data and
    # wrote it before anything else happened in the room.
    after=$(grep -A1 -xF 'online state 19 -> 20' "$log" | tail -n 1)
    case "$after" in
    "card srv "*) ;;
    *) fail "player $k's matching did not write the card data once the consoles were ready" ;;
    esac
    grep -q "^match message from slot $other: name=" "$log" || fail "player $k's match message is not from slot $other"
    [ "$(tail -n 1 "$log")" = 'online state 24 -> -1' ] || fail "player $k's transcript does not end offline"
done
await_server "console 1 linked from 127.0.0.1:*" || fail "the server saw no link of the first player"
await_server "console 2 linked from 127.0.0.1:*" || fail "the server saw no link of the second player"
echo PASS
