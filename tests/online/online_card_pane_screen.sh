#!/bin/bash
# The collection's card pane as a new player first opens it, drawn: one program headless on the stepped
# clock over the game-server stand-in, switched to the gl backend at the home, opens the collection from
# the card bar, presses its first obtained card, dumps the pane's frame into OUT as
# card_pane_program_player.png and closes it with B, then goes back to the home, which leaves. Prints
# PASS once the program exited 0 and the pane was opened and closed again.
# usage: online_card_pane_screen.sh QUOR GAME_SERVER CONTENT OUT
set -u
quor=$1
server=$2
content=$3
out=$4
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_card_pane_screen

export QUOR_GPU_DUMP=$out QUOR_GPU_DUMP_FRAMES=none
run_online 'gpu gl\ncollection\ndump card_pane_program_player\nleave\n'
grep -q "collection: card pane of kind" "$work/online.log" || fail "no card pane was opened: $(grep -E '^(scene|collection)' "$work/online.log" | tr '\n' ' ')"
grep -qxF "collection: card pane closed" "$work/online.log" || fail "the card pane was not closed"
[ -f "$out/card_pane_program_player.png" ] || fail "the pane was not dumped"
echo PASS
