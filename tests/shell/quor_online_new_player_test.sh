#!/bin/bash
# A new player of the card mode, as programs: against a fresh game-server stand-in, the online run
# with a scene script that leaves at once signs in, finds no card data anywhere and makes a new
# player: the save folder holds the edition's card file of 34,552 bytes, with the eight starter
# cards and the starter deck, and the transcript shows the start-up and the write with its digest. A
# second run with the same save folder loads that file (the transcript says so, with the same
# digest) and writes nothing new.
# usage: quor_online_new_player_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=../online/one_player.sh
source "$(dirname "$0")/../online/one_player.sh" quor_online_new_player

# run NAME: the online run that leaves at once, on the one save folder; its transcript kept as
# NAME.log.
run() {
    run_online 'leave\n'
    cp "$work/online.log" "$work/$1.log"
    echo "== $1"
    grep '^card ' "$work/$1.log"
}
file="$work/save/01/QuorUx/NetCSSrvUx.vqx"

# 1. The new player.
run first
grep -qx 'card srv new player' "$work/first.log" || fail "no new player was made"
grep -qx 'card request GetInitData 1' "$work/first.log" || fail "the start-up did not succeed"
# The block as the first run last wrote it (the home writes it again after the start-up).
digest=$(sed -n 's/^card srv \([0-9a-f]\{8\}\)$/\1/p' "$work/first.log" | tail -n 1)
[ -n "$digest" ] || fail "the write named no digest"
[ -f "$file" ] || fail "no card file in the save folder"
[ "$(stat -c %s "$file")" -eq 34552 ] || fail "the card file has $(stat -c %s "$file") bytes"
"$tool" check "$file" || fail "the card file fails the validator"
"$tool" dump "$file" >"$work/dump.txt" || fail "the card file cannot be dumped"
grep -q '^owned cards: 8 of ' "$work/dump.txt" || fail "not eight owned cards: $(grep owned "$work/dump.txt")"
for i in 0 1 2 3 4 5 6 7; do
    grep -q "^  slot $i: id $((i + 1)), kind $i, " "$work/dump.txt" || fail "starter card $((i + 1)) is not kind $i"
done
grep -qx 'main deck: 3, 1, 5, 6, 7, 8' "$work/dump.txt" || fail "not the starter deck"

# 2. The same save folder: the local file is loaded, the same block (apart from its save time).
cp "$file" "$work/first.vqx"
run second
grep -qx "card srv loaded $digest" "$work/second.log" || fail "the second run did not load the first one's block"
grep -q '^card srv new player' "$work/second.log" && fail "the second run made a new player"
grep -qx 'card request GetInitData 1' "$work/second.log" || fail "the second start-up did not succeed"
cmp -s "$file" "$work/first.vqx" || fail "the second run changed the card file"
echo PASS
