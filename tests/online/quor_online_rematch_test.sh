#!/bin/bash
# The same two players meet again after a battle between them has moved their braves apart: a first
# meeting (as quor_online_surrender_test.sh plays it: the first gives up, the second wins, so that
# the loser stays at a quarter of the first title and the winner passes into the next), then both
# programs again on the same saves, the loser first. The loser finds no gathering and waits in one
# of his own; the winner's automatic match must take him into it (the matching holds the other's
# brave within the configured range of one's own), not open a second gathering beside it, and the
# two fight their second battle, which the loser gives up again. A failure shows as both programs
# waiting until their time limits (hang_limit.sh).
# usage: quor_online_rematch_test.sh QUOR GAME_SERVER CONTENT
set -u
quor=$1
server=$2
content=$3
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_rematch

# meet NAME: player 1 (who gives up) waits in a gathering of his own, then player 2 comes; both
# programs' transcripts are $work/playerK-NAME.log, both must exit 0.
meet() {
    script=$1
    printf 'battle 1\nsurrender\nleave\n' >"$work/$script.txt"
    start 1
    local first=$player_pid
    await_grep "1-$script" "$first" -xF -- 'online state 15 -> 16' ||
        fail "the first player did not come to wait in a gathering of his own ($script)"
    # (The first read his script at his start.)
    printf 'battle 1\nleave\n' >"$work/$script.txt"
    start 2
    local second=$player_pid
    # The second's automatic match takes him into the first's gathering: he reads the match message
    # of its owner's slot. (Had he opened one of his own beside it, both would wait for an opponent
    # until their programs' time limits.)
    await_grep "2-$script" "$second" -- '^match message from slot 0: ' ||
        fail "the second player did not meet the first ($script), braves: $(grep -h '^card match booked' "$work"/player*-first.log | tr '\n' ' ')"
    both_end "$first" "$second"
    for k in 1 2; do
        grep -q '^card match booked ' "$work/player$k-$script.log" || fail "player $k booked no match ($script)"
    done
}
meet first
# The braves the first battle left: a title apart.
grep -qx 'brave title 0 -> 1' "$work/player2-first.log" || fail "the winner did not pass into the next title"
meet again
echo PASS
