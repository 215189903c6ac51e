#!/bin/bash
# The battle-type menu as a new player first opens it, drawn: one program headless on the stepped clock
# over the game-server stand-in, switched to the gl backend at the home, which dumps itself and then
# opens the menu; the menu dumps its first frame into OUT as online_match_menu_program_player.png
# before it goes back to the home, which leaves. Prints PASS once the program exited 0 and the menu
# was opened.
# usage: online_match_menu_screen.sh QUOR GAME_SERVER CONTENT OUT
set -u
quor=$1
server=$2
content=$3
out=$4
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_match_menu_screen

export QUOR_GPU_DUMP=$out QUOR_GPU_DUMP_FRAMES=none
run_online 'gpu gl\ndump online_home_program_player\ndump online_match_menu_program_player\nleave\n'
grep -qxF "scene 34 open" "$work/online.log" || fail "the battle-type menu was not opened: $(grep '^scene' "$work/online.log" | tr '\n' ' ')"
[ -f "$out/online_match_menu_program_player.png" ] || fail "the menu was not dumped"
echo PASS
