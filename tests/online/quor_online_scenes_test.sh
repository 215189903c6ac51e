#!/bin/bash
# The online mode's scenes as the program plays them: against a game-server stand-in, the online run
# with a script that leaves shows the announcements, then the home scene, which takes the line and
# leaves the mode; the transcript names each scene opened and closed and the mode result, and the
# program exits 0. Then each mock battle of the battle-type menu: the run books the battle, plays it
# (nobody at the pad: the council decides at once), comes back to the menu and the home, and leaves.
# The gain battle's transcript and the save it leaves are the golden ones.
# usage: quor_online_scenes_test.sh QUOR GAME_SERVER CONTENT GOLDEN_DIR
# With QUOR_UPDATE_GOLDEN=1 in the environment the golden is written instead of compared.
set -u
quor=$1
server=$2
content=$3
golden=$4
# The server's clock is fixed, so that the card data's writes do not hang on the hour of the run.
server_time=2027-01-01T03:00:00
# shellcheck source=one_player.sh
source "$(dirname "$0")/one_player.sh" quor_online_scenes

# scenes SCRIPT [SAVE]: the online run with the script's lines; its scene lines into scenes.txt.
scenes() {
    run_online "$@"
    grep -E '^(scene|mode result)' "$work/online.log" >"$work/scenes.txt"
    cat "$work/scenes.txt"
}

scenes 'leave\n'
expected=$'scene 40 open\nscene 40 close\nscene 1 open\nscene 1 close\nmode result 0'
[ "$(cat "$work/scenes.txt")" = "$expected" ] || fail "not the announcements, then the home scene left"

# The gain battle (mock 1) is won on its field: the card it gains is shown before the menu, once its
# end is booked.
won=("" "scene 37 open
scene 37 close
")
for mock in 0 1; do
    scenes "mock$mock\\nleave\\n" "$work/save$mock"
    expected="scene 40 open
scene 40 close
scene 1 open
scene 1 close
scene 34 open
scene 34 close
mode result $((mock + 2))
${won[$mock]}scene 34 open
scene 34 close
scene 1 open
scene 1 close
mode result 0"
    [ "$(cat "$work/scenes.txt")" = "$expected" ] || fail "mock$mock: not the menu's mock battle, then back to the menu and left"
    # The battle was booked with the deck and secret plans it is played with.
    for request in GetUserDeckforEdit GetUserSecretPlan StartUserMatch; do
        grep -q "^card request $request 1" "$work/online.log" || fail "mock$mock: no $request before the battle"
    done
done
grep -q '^card request EndCpuGainBattle 1' "$work/online.log" || fail "mock1: the gain battle's end not booked"

# The gain battle is fought the same way in every run, on a busy host as on a quiet one (its random
# deck is drawn at a time of the program's clock, which waits on the server's answers): the whole
# transcript of its run, the card data's digests included, and each file of the save it leaves.
{
    cat "$work/online.log"
    (cd "$work/save1" && find . -type f | LC_ALL=C sort | xargs md5sum)
} >"$work/gain_battle.txt"
if [ "${QUOR_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$work/gain_battle.txt" "$golden/online_gain_battle.txt" || fail "cannot write $golden/online_gain_battle.txt"
    echo "wrote $golden/online_gain_battle.txt"
elif ! diff -u "$golden/online_gain_battle.txt" "$work/gain_battle.txt"; then
    fail "mock1: the gain battle's run is not the golden one"
fi
echo PASS
