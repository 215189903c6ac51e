#!/bin/bash
# The online mode's card scenes as the program plays them: against a fresh game-server stand-in, the
# online run with a script that stores a main deck through the home's deck button and the deck edit,
# saves the card data with the home's save and leaves; the transcript shows the stored deck's card
# kinds and cost, and the dump of the saved card file shows the same deck.
# usage: quor_online_cards_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_cards

# A new player owns the starter cards 1 to 8; the deck puts six of them in a new order.
run_online 'deck 2 4 6 1 3 5\nsave\nleave\n'
grep -E '^(scene|mode result|deck )' "$work/online.log"
grep -q '^scene 7 open$' "$work/online.log" || fail "the deck edit was not opened"
stored=$(grep '^deck ' "$work/online.log")
[ "$(grep -c '^deck ' "$work/online.log")" -eq 1 ] || fail "not one stored deck: $stored"

file="$work/save/01/QuorUx/NetCSSrvUx.vqx"
[ -f "$file" ] || fail "no card file in the save folder"
"$tool" dump "$file" >"$work/dump.txt" || fail "the card file cannot be dumped"
grep -qx 'main deck: 2, 4, 6, 1, 3, 5' "$work/dump.txt" || fail "not the stored deck: $(grep 'main deck' "$work/dump.txt")"
# The transcript's kinds are those of the saved deck's cards, in order.
kinds=
for id in 2 4 6 1 3 5; do
    kind=$(sed -n "s/^  slot [0-9]*: id $id, kind \([0-9]*\), .*/\1/p" "$work/dump.txt")
    [ -n "$kind" ] || fail "card $id is not in the dump"
    kinds="$kinds $kind"
done
[[ "$stored" == "deck$kinds cost "* ]] || fail "the transcript's deck '$stored' is not the saved deck's kinds$kinds"
echo PASS
