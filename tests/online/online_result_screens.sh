#!/bin/bash
# The screens after an online battle as the first of two players meets them, drawn: both programs
# headless on the stepped clock over the game-server stand-in (as quor_online_pair_test.sh plays them),
# the first on the null backend until the battle is over, then on the gl backend (its script's gpu
# line taken as the result scene is made, before it draws its record cards), its run script
# dumping the after-battle result, the brave change and the card acquisition into OUT as
# online_result_program_player.png, online_brave_program_player.png and
# online_get_card_program_player.png before it answers each. The battle runs to its time limit (nobody
# commands the armies), so both book a draw. With "won" after OUT the second player gives the battle
# up in its last minute (its script's surrender line), so that the first wins it, and the frames are
# online_won_result_program_player.png, online_won_brave_program_player.png and
# online_won_get_card_program_player.png. Prints PASS once both programs exited 0.
# usage: online_result_screens.sh QUOR GAME_SERVER CONTENT OUT [won]
set -u
quor=$1
server=$2
content=$3
out=$4
outcome=${5:-}
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_result_screens

shot=online_${outcome:+${outcome}_}
printf 'battle 1\ngpu gl\ndump %sresult_program_player\ndump %sbrave_program_player\ndump %sget_card_program_player\nleave\n' \
    "$shot" "$shot" "$shot" >"$work/battle.txt"
export QUOR_GPU_DUMP=$out QUOR_GPU_DUMP_FRAMES=none
start 1 --gpu=null
first=$player_pid
unset QUOR_GPU_DUMP QUOR_GPU_DUMP_FRAMES
# The second program starts once the first waits in a gathering of its own, with the plain script (or
# the one that gives the battle up).
await_line 1 "$first" 'online state 15 -> 16' || fail "the first player did not come to wait in a gathering of its own"
if [ "$outcome" = won ]; then
    printf 'battle 1\nsurrender\nleave\n' >"$work/battle.txt"
else
    printf 'battle 1\nleave\n' >"$work/battle.txt"
fi
start 2
second=$player_pid
both_end "$first" "$second"
if [ "$outcome" = won ]; then
    grep -q '^card match booked result=1 ' "$work/player1.log" || fail "the first player booked no win: $(grep '^card match' "$work/player1.log")"
fi
for scene in 36 39 37; do
    grep -qxF "scene $scene open" "$work/player1.log" || fail "the first player's run did not open scene $scene"
done
echo PASS
