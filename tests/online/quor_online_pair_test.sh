#!/bin/bash
# Two players fight one online battle, each in a program of its own, over the game-server stand-in
# with a fresh data folder (its own certificate and key): both ask for a battle at the same time, the
# automatic match puts them into one gathering, each reads the other's match message, sets the battle
# up from the match, plays it in lockstep to its end, books it, and leaves the room and the online
# mode, the program exiting 0. Then: both established the two sockets and went through the matched
# states to the battle standby and out of the room; each read one match message, the other's, with
# the name, brave and deck the other's card file holds; both set-ups show the same seed, stage and checksum on opposite
# sides (the host side 0); each war council received the plan word the other sent; both end lines are the same battle's; both
# bookings are a draw; each card file's brave moved as the match announced (the booking line's "brave
# <before> -> <after>" against the set-up's "brave if won <w> if lost <l>"; a draw keeps it); and both
# card files pass the validator; and after the battle each ran the after-battle screen, the brave
# change and the card acquisition in that order, the brave change's run ending at the booked brave,
# and wrote his score. Then player 2 runs again alone: the ranking's first page holds both players
# with the braves their card files hold, his own row marked, and choosing player 1's card opens
# player 1's home, read from the score the ranking brought.
# Nobody commands either army in a scripted run: the units hold their ground until the online time
# limit ends the battle without a winner, so both book a draw.
# The second comes late to the battle: it is held after the match messages until the first has sent
# its handshake, which must still reach it (the session's lock reaches the two at different moments).
# In the battle the second stops for 25 s of real time: the lockstep holds through it, neither side
# dropping the other.
# Both programs run on the stepped clock (the battle's 5,000 ticks take seconds): the first opens a
# gathering and waits in it (its matching awaits the other program however long that takes to come),
# then the second starts and joins it.
# Every wait is for a line of a transcript or the programs' end (the time limits only turn a hang
# into a failure).
# usage: quor_online_pair_test.sh QUOR GAME_SERVER SRV_DATA_TOOL CONTENT
set -u
quor=$1
server=$2
tool=$3
content=$4
# shellcheck source=two_players.sh
source "$(dirname "$0")/two_players.sh" quor_online_pair

# The second program starts once the first waits in a gathering of its own: two automatic matches
# that search at the same moment each find no gathering and each open one.
start 1
first=$player_pid
await_line 1 "$first" 'online state 15 -> 16' || fail "the first player did not come to wait in a gathering of its own"
start 2
second=$player_pid
# The second program comes late to the battle: it is held between the exchange of the match messages
# and the session's lock until the first has sent its handshake, which waits on the stream for it.
await_line 2 "$second" 'online state 17 -> 18' || fail "the second player did not exchange the match messages"
hold "$second"
await_line 1 "$first" 'battle handshake sent' || { release "$second"; fail "the first player sent no handshake"; }
release "$second"
# In the battle the second stops for a while, as a slower console would: the first holds its steps
# for the second's orders, and its waits, on its own stepped clock, last no longer there than in real
# time, so that a silence of less than the battle's limit for one wait (60 s) breaks no lockstep. The
# hold is the fault set up, not a wait for the programs: it only has to stay below that limit.
await_grep 2 "$second" -E '^council plan received -?[0-9]+$' || fail "the second player's war council received no plan"
hold "$second"
sleep 25
release "$second"
both_end "$first" "$second"

declare -A setup ending booked
for k in 1 2; do
    log="$work/player$k.log"
    setup[$k]=$(field "$k" 's/^set-up \(side=.*\)$/\1/p')
    ending[$k]=$(field "$k" 's/^battle \(end .*\)$/\1/p')
    booked[$k]=$(field "$k" 's/^card match booked \(.*\)$/\1/p')
    [ -n "${setup[$k]}" ] || fail "player $k's transcript has no set-up line"
    [ -n "${ending[$k]}" ] || fail "player $k's transcript has no battle end line"
    [ -n "${booked[$k]}" ] || fail "player $k booked no match"
    for line in 'online socket reliable established' 'online socket unreliable established' \
        'online state 16 -> 17' 'online state 19 -> 20' 'online state 20 -> 21'; do
        grep -qxF -- "$line" "$log" || fail "player $k's transcript has no line '$line'"
    done
    [ "$(grep -c '^match message from slot ' "$log")" = 1 ] || fail "player $k did not read exactly one match message"
    [ "$(tail -n 1 "$log")" = 'online state 24 -> -1' ] || fail "player $k's transcript does not end offline"
done
# Each read the other's match message (from the other's slot: the host's is 0), naming the other as
# his card file does, with his brave and main deck.
for k in 1 2; do
    other=$((3 - k))
    own_side=$(sed -n 's/^side=\([01]\) .*/\1/p' <<<"${setup[$k]}")
    "$tool" dump "$(card_file "$other")" >"$work/dump$other.txt" ||
        fail "player $other's card file cannot be dumped"
    their_name=$(sed -n 's/^name: "\(.*\)"$/\1/p' "$work/dump$other.txt")
    [ "$their_name" = "PLAYER$other" ] || fail "player $other's card file names '$their_name', not the name he registered"
    their_brave=$(sed -n 's/^brave: \(-\?[0-9]*\) .*/\1/p' "$work/dump$other.txt")
    message=$(field "$k" "s/^match message from slot $((1 - own_side)): \(.*\)$/\1/p")
    [ -n "$message" ] || fail "player $k read no match message from slot $((1 - own_side))"
    [[ "$message" == "name=$their_name brave="* ]] || fail "player $k's match message '$message' does not name '$their_name'"
    # The message was read before the booking: the brave then is the booking line's before.
    before=$(sed -n 's/.* brave \(-\?[0-9]*\) -> .*/\1/p' <<<"${booked[$other]}")
    [[ "$message" == *" brave=$before deck="* ]] || fail "player $k's match message '$message' has not player $other's brave $before"
    [ -n "$their_brave" ] || fail "player $other's card file shows no brave"
done
# The same seed, stage and checksum on opposite sides.
strip_side() { sed 's/^side=[01] //' <<<"$1"; }
[ "$(strip_side "${setup[1]}")" = "$(strip_side "${setup[2]}")" ] ||
    fail "the set-ups differ: '${setup[1]}' and '${setup[2]}'"
sides="$(cut -c6 <<<"${setup[1]}")$(cut -c6 <<<"${setup[2]}")"
[ "$sides" = "01" ] || [ "$sides" = "10" ] || fail "the sides are not 0 and 1: '${setup[1]}', '${setup[2]}'"
# Each war council sent its plan word and received the other's before the battle.
for k in 1 2; do
    other=$((3 - k))
    sent=$(field "$other" 's/^council plan sent \(-\?[0-9]*\)$/\1/p')
    received=$(field "$k" 's/^council plan received \(-\?[0-9]*\)$/\1/p')
    [ -n "$sent" ] || fail "player $other's council sent no plan"
    [ "$received" = "$sent" ] || fail "player $k's council received the plan '$received', player $other sent '$sent'"
done
[ "${ending[1]}" = "${ending[2]}" ] || fail "the battles ended differently: '${ending[1]}' and '${ending[2]}'"
# Neither dropped the other: the lockstep held through the second's stop.
for k in 1 2; do
    broken=$(grep '^battle lockstep broken' "$work/player$k.log")
    [ -z "$broken" ] || fail "player $k's lockstep broke: $broken"
done
# Both drawn (result 2; a win is 1, a loss 0): nobody commands either army, so the time limit ends
# the battle the same way in every run.
result_of() { sed -n 's/^result=\([0-9]\) .*/\1/p' <<<"$1"; }
results="$(result_of "${booked[1]}")$(result_of "${booked[2]}")"
[ "$results" = "22" ] || fail "the bookings are '${booked[1]}' and '${booked[2]}', not both a draw"
# Each brave moved as the match announced, a draw keeping it; the card file holds the new one.
for k in 1 2; do
    before=$(sed -n 's/.* brave \(-\?[0-9]*\) -> .*/\1/p' <<<"${booked[$k]}")
    after=$(sed -n 's/.* brave -\?[0-9]* -> \(-\?[0-9]*\).*/\1/p' <<<"${booked[$k]}")
    case "$(result_of "${booked[$k]}")" in
    1) announced=$(field "$k" 's/^set-up brave if won \(-\?[0-9]*\) if lost .*/\1/p') ;;
    0) announced=$(field "$k" 's/^set-up brave if won -\?[0-9]* if lost \(-\?[0-9]*\)$/\1/p') ;;
    *) announced=$before ;;
    esac
    [ -n "$after" ] && [ "$after" = "$announced" ] ||
        fail "player $k's brave went from '$before' to '$after', the match announced '$announced'"
    grep -q "^brave: $after " "$work/dump$k.txt" || fail "player $k's card file does not hold the brave $after"
    "$tool" check "$(card_file "$k")" || fail "player $k's card file fails the validator"
done
# After the battle each runs the after-battle screen, the brave change and the card acquisition in
# that order, and the brave change's run ends at the brave the booking left.
for k in 1 2; do
    log="$work/player$k.log"
    order=$(grep -E '^scene (36|39|37) open$' "$log" | head -n 3 | tr '\n' ' ')
    [ "$order" = "scene 36 open scene 39 open scene 37 open " ] ||
        fail "player $k's scenes after the battle were '$order'"
    after=$(sed -n 's/.* brave -\?[0-9]* -> \(-\?[0-9]*\).*/\1/p' <<<"${booked[$k]}")
    ran=$(field "$k" 's/^brave run end \(-\?[0-9]*\) title .*/\1/p')
    [ -n "$ran" ] && [ "$ran" = "$after" ] || fail "player $k's brave run ended at '$ran', the booking at '$after'"
    # After the card acquisition the score goes to the ranking.
    grep -qx 'card request WriteScore 1' "$log" || fail "player $k wrote no score: $(grep -E 'WriteScore' "$log")"
done

# The ranking both scores make: player 2 comes back alone, opens the ranking, whose first page the
# service gives with both players (his own row marked), and chooses player 1's card, whose home (the
# other player's data read through his score) follows; then back to the ranking and out.
first_id=$(sed -n 's/^quor-player-1 \([0-9]*\)$/\1/p' "$work/server/principals")
[ -n "$first_id" ] || fail "the server gave player 1 no principal id"
printf 'ranking %s\nleave\n' "$first_id" >"$work/rank.txt"
script=rank start 2
wait "$player_pid" || fail "player 2's ranking run exited $?"
log="$work/player2-rank.log"
grep -E '^(scene [0-9]+ open|ranking |card request (GetUserRanking|ScoreByPlayer|GetUserData2|WriteScore)|mode result)' "$log"
grep -qx 'card request GetUserRanking 1' "$log" || fail "the ranking was not read"
grep -qx 'ranking page 1 of 1 from rank 1, 2 players' "$log" || fail "the ranking's page: $(grep '^ranking page' "$log")"
# The page's rows, each naming a player with the brave his card file holds, his own row marked.
brave_of() { sed -n 's/^brave: \(-\?[0-9]*\) .*/\1/p' "$work/dump$1.txt"; }
rows=$(grep '^ranking row ' "$log" | head -n 2 | sed 's/^ranking row [12]: rank [0-9]* //' | sort)
want=$(printf 'id %s name=PLAYER1 brave %s\nid %s name=PLAYER2 brave %s own\n' "$first_id" "$(brave_of 1)" \
    "$(sed -n 's/^quor-player-2 \([0-9]*\)$/\1/p' "$work/server/principals")" "$(brave_of 2)" | sort)
[ "$rows" = "$want" ] || fail "the ranking's rows are '$rows', not '$want'"
# Player 1's card chosen: his home, its data read from the score the ranking read brought.
order=$(grep -E '^scene (1|25) open$' "$log" | tr '\n' ' ')
[ "$order" = "scene 1 open scene 25 open scene 1 open scene 25 open scene 1 open " ] ||
    fail "the scenes of the ranking run were '$order'"
grep -qx 'card request GetUserData2 1' "$log" || fail "player 1's home read no data: $(grep 'GetUserData2' "$log")"
grep -qx 'card request ScoreByPlayer 1' "$log" || fail "player 1's score was not read: $(grep 'ScoreByPlayer' "$log")"
grep -qx 'mode result 0' "$log" || fail "the ranking run did not leave the mode"
echo PASS
