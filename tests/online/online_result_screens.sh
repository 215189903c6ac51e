#!/bin/bash
# The screens after an online battle as the first of two players meets them, drawn: both programs
# headless on the stepped clock over the game-server stand-in (as quor_online_pair_test.sh plays them),
# the first on the null backend until the battle is over, then on the gl backend (its script's gpu
# line taken as the result scene is made, before it draws its record cards), its run script
# dumping the after-battle result, the brave change and the card acquisition into OUT as
# online_result_program_player.png, online_brave_program_player.png and
# online_get_card_program_player.png before it answers each. The battle runs to its time limit (nobody
# commands the armies), so both book a draw. Prints PASS once both programs exited 0.
# usage: online_result_screens.sh QUOR GAME_SERVER CONTENT OUT
set -u
quor=$1
server=$2
content=$3
out=$4
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_result_screens

printf 'battle 1\ngpu gl\ndump online_result_program_player\ndump online_brave_program_player\ndump online_get_card_program_player\nleave\n' \
    >"$work/battle.txt"
export QUOR_GPU_DUMP=$out QUOR_GPU_DUMP_FRAMES=none
start 1 --gpu=null
first=$player_pid
unset QUOR_GPU_DUMP QUOR_GPU_DUMP_FRAMES
# The second program starts once the first waits in a gathering of its own, with the plain script.
await_line 1 "$first" 'online state 15 -> 16' || fail "the first player did not come to wait in a gathering of its own"
printf 'battle 1\nleave\n' >"$work/battle.txt"
start 2
second=$player_pid
wait "$first"
rc1=$?
wait "$second"
rc2=$?
[ "$rc1" -eq 0 ] || fail "the first player's program exited $rc1"
[ "$rc2" -eq 0 ] || fail "the second player's program exited $rc2"
for scene in 36 39 37; do
    grep -qxF "scene $scene open" "$work/player1.log" || fail "the first player's run did not open scene $scene"
done
echo PASS
