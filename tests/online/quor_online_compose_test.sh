#!/bin/bash
# A composition as the program plays it: against a fresh game-server stand-in, the online run with
# the script "compose 1 2 4", "save", "leave" opens the compose scene from the home scene, takes the new player's card
# 1 as the base and cards 2 and 4 (neither in the starter deck) as materials and composes them, and the home saves the card data; the
# transcript names the composition with the experience before and after, and the saved card file
# shows the base card with that experience and the two materials gone.
# usage: quor_online_compose_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_compose

run_online 'compose 1 2 4\nsave\nleave\n'
grep -E '^(scene|mode result|compose)' "$work/online.log"
grep -q '^scene 13 open$' "$work/online.log" || fail "the compose scene was not opened"
line=$(grep '^compose ' "$work/online.log")
[ -n "$line" ] || fail "the transcript names no composition"
[[ "$line" =~ ^compose\ base=1\ materials=2\ exp\ ([0-9]+)\ -\>\ ([0-9]+)\ level\ ([0-9]+)\ -\>\ ([0-9]+)$ ]] ||
    fail "not the composition of card 1 with two materials: $line"
before=${BASH_REMATCH[1]}
after=${BASH_REMATCH[2]}
[ "$after" -gt "$before" ] || fail "the composition gained nothing: $line"
grep -q '^mode result 0$' "$work/online.log" || fail "the mode was not left"

file="$work/save/01/QuorUx/NetCSSrvUx.vqx"
"$tool" check "$file" || fail "the card file fails the validator"
"$tool" dump "$file" >"$work/dump.txt" || fail "the card file cannot be dumped"
grep -q "^  slot 0: id 1, kind 0, experience $after\$" "$work/dump.txt" ||
    fail "the base card does not hold experience $after: $(grep 'slot 0:' "$work/dump.txt")"
grep -qE '^  slot [0-9]+: id (2|4),' "$work/dump.txt" && fail "a material card is still owned"
grep -q '^owned cards: 6 of ' "$work/dump.txt" || fail "not six owned cards: $(grep owned "$work/dump.txt")"
echo PASS
