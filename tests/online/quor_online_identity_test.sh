#!/bin/bash
# Who the player is, as the program plays it: against a fresh game-server stand-in, the online run
# registers the name QUOR1 on the first entry; then, with the script
# "ranking", "customize 2 5 1", "save", "ranking", "leave", it opens the ranking, whose read from the
# loopback service finds no one ranked yet (the scene tells so and goes back), dresses the record card
# with background 2, avatar 5 and plate 1 and stores them, saves the card data from the home, and
# opens the ranking again, answered by the remembered empty ranking; the transcript tells each, and
# the card file in the save folder holds the three parts and still the name (the customisation stores
# the name shown on the player's own record card, which must be his). A score is written only after
# an online battle (a mock gain battle skips it), so a ranking page with its rows is read in the
# two-program run (quor_online_pair), after both players' battle.
# usage: quor_online_identity_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_identity

run_online 'ranking\ncustomize 2 5 1\nsave\nranking\nleave\n'
grep -E '^(scene [0-9]+ open|ranking |customize |mode result)' "$work/online.log"
[ "$(grep -c '^scene 25 open$' "$work/online.log")" -eq 2 ] || fail "the ranking scene was not opened twice"
[ "$(grep -c '^ranking empty$' "$work/online.log")" -eq 2 ] ||
    fail "the empty ranking was not told: $(grep -E '^ranking|GetUserRanking' "$work/online.log")"
grep -qx 'scene 4 open' "$work/online.log" || fail "the customisation scene was not opened"
grep -qx 'customize stored background 2 avatar 5 plate 1' "$work/online.log" ||
    fail "the customisation was not stored: $(grep -E 'customize|ChangeUserCustomize' "$work/online.log")"
grep -qx 'mode result 0' "$work/online.log" || fail "the mode was not left"
# On the first entry the new player registers his name (the delivered announcement, which this run
# is not given, is quor_online_announce's).
grep -qxF 'name registered QUOR1' "$work/online.log" || fail "no name was registered: $(grep '^name' "$work/online.log")"
file="$work/save/01/QuorUx/NetCSSrvUx.vqx"
[ -f "$file" ] || fail "no card file in the save folder"
"$tool" dump "$file" >"$work/dump.txt" || fail "the card file cannot be dumped"
grep -qx 'parts: 1, 2, 5' "$work/dump.txt" || fail "the card file holds $(grep '^parts' "$work/dump.txt")"
grep -qx 'name: "QUOR1"' "$work/dump.txt" || fail "the card file names $(grep '^name' "$work/dump.txt")"
echo PASS
