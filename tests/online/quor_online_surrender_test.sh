#!/bin/bash
# One player gives up an online battle and the other wins it, each in a program of its own over the
# game-server stand-in (as quor_online_pair_test.sh meets them): the first holds ZL and ZR and
# presses - again and again from the battle's first tick (its script's surrender line), which does
# nothing while his side may not give up yet and ends the battle once the time left falls below
# the limit the tuning gives; nobody commands either army, so only the surrender can end it before
# the time limit. Then: both end lines are the same battle's at the same tick, well before the time
# limit, the side that gave up the loser and the other the winner, the first told "gave up" (reason 5)
# and the second "the other gave up" (reason 6); the first books a loss and the second a win, each
# brave moving to what the match announced (if lost, if won); the winner's brave change crosses
# into the next title, the loser's stays in its own; both run the after-battle screen, the brave
# change and the card acquisition in that order; each card file holds one battle, the winner's one
# win and the loser's one loss, and a history entry of the match against the other ("won",
# "lost"); both pass the validator.
# usage: quor_online_surrender_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_surrender

printf 'battle 1\nsurrender\nleave\n' >"$work/battle.txt"
start 1
first=$player_pid
await_line 1 "$first" 'online state 15 -> 16' || fail "the first player did not come to wait in a gathering of its own"
printf 'battle 1\nleave\n' >"$work/battle.txt"
start 2
second=$player_pid
both_end "$first" "$second"

declare -A side ending booked
for k in 1 2; do
    side[$k]=$(field "$k" 's/^set-up side=\([01]\) .*/\1/p')
    ending[$k]=$(field "$k" 's/^battle end \(.*\)$/\1/p')
    booked[$k]=$(field "$k" 's/^card match booked \(.*\)$/\1/p')
    [ -n "${side[$k]}" ] || fail "player $k's transcript has no set-up line"
    [ -n "${ending[$k]}" ] || fail "player $k's transcript has no battle end line"
    [ -n "${booked[$k]}" ] || fail "player $k booked no match"
done
# The same battle's end on both, but for the reason each is told.
strip_reason() { sed 's/ reason [0-9]* / /' <<<"$1"; }
[ "$(strip_reason "${ending[1]}")" = "$(strip_reason "${ending[2]}")" ] ||
    fail "the battles ended differently: '${ending[1]}' and '${ending[2]}'"
reason_of() { sed -n 's/.* reason \([0-9]*\) .*/\1/p' <<<"$1"; }
[ "$(reason_of "${ending[1]}")" = 5 ] || fail "the player who gave up was told '${ending[1]}', not reason 5"
[ "$(reason_of "${ending[2]}")" = 6 ] || fail "his opponent was told '${ending[2]}', not reason 6"
# The winner flags "<side 0>,<side 1>": the side that did not give up won.
winners=$(sed -n 's/^winner \([01],[01]\) .*/\1/p' <<<"${ending[1]}")
want=$([ "${side[1]}" = 0 ] && echo 0,1 || echo 1,0)
[ "$winners" = "$want" ] || fail "the winners are '$winners' with the surrendering player on side ${side[1]}"
# Ended by the surrender, before the online time limit (5,000 ticks).
ticks=$(sed -n 's/.* ticks \([0-9]*\) .*/\1/p' <<<"${ending[1]}")
[ -n "$ticks" ] && [ "$ticks" -lt 5000 ] || fail "the battle ran $ticks ticks: the time limit ended it, not the surrender"
# A loss for the one who gave up, a win for the other, the braves as the match announced.
result_of() { sed -n 's/^result=\([0-9]\) .*/\1/p' <<<"$1"; }
[ "$(result_of "${booked[1]}")$(result_of "${booked[2]}")" = 01 ] ||
    fail "the bookings are '${booked[1]}' and '${booked[2]}', not a loss and a win"
for k in 1 2; do
    after=$(sed -n 's/.* brave -\?[0-9]* -> \(-\?[0-9]*\).*/\1/p' <<<"${booked[$k]}")
    if [ "$k" = 1 ]; then
        announced=$(field "$k" 's/^set-up brave if won -\?[0-9]* if lost \(-\?[0-9]*\)$/\1/p')
    else
        announced=$(field "$k" 's/^set-up brave if won \(-\?[0-9]*\) if lost .*/\1/p')
    fi
    [ -n "$after" ] && [ "$after" = "$announced" ] ||
        fail "player $k's brave went to '$after', the match announced '$announced'"
    order=$(grep -E '^scene (36|39|37) open$' "$work/player$k.log" | head -n 3 | tr '\n' ' ')
    [ "$order" = "scene 36 open scene 39 open scene 37 open " ] || fail "player $k's scenes after the battle were '$order'"
    ran=$(field "$k" 's/^brave run end \(-\?[0-9]*\) title .*/\1/p')
    [ "$ran" = "$after" ] || fail "player $k's brave run ended at '$ran', the booking at '$after'"
    "$tool" dump "$(card_file "$k")" >"$work/dump$k.txt" || fail "player $k's card file cannot be dumped"
    "$tool" check "$(card_file "$k")" || fail "player $k's card file fails the validator"
done
# The winner's brave change crosses a title boundary (the announced win is more than a title's
# range); the loser's stays within its title.
grep -qx 'brave title 0 -> 1' "$work/player2.log" || fail "the winner's brave change did not reach the next title: $(grep '^brave' "$work/player2.log")"
! grep -q '^brave title ' "$work/player1.log" || fail "the loser's brave change changed his title: $(grep '^brave' "$work/player1.log")"
# Each card file: one battle, won or lost, and the match in the history against the other.
grep -qx 'battles: 1 (wins 0, losses 1, draws 0; streak 0, best 0)' "$work/dump1.txt" ||
    fail "the loser's record: $(grep '^battles' "$work/dump1.txt")"
grep -qx 'battles: 1 (wins 1, losses 0, draws 0; streak 1, best 1)' "$work/dump2.txt" ||
    fail "the winner's record: $(grep '^battles' "$work/dump2.txt")"
grep -qE '^  match 0: "PLAYER2" \([0-9]+\), lost$' "$work/dump1.txt" || fail "the loser's history: $(grep '^  match' "$work/dump1.txt")"
grep -qE '^  match 0: "PLAYER1" \([0-9]+\), won$' "$work/dump2.txt" || fail "the winner's history: $(grep '^  match' "$work/dump2.txt")"
echo PASS
