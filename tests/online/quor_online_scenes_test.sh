#!/bin/bash
# The online mode's scenes as the program plays them: against a game-server stand-in, the online run
# with a script that leaves shows the announcements, then the home scene, which takes the line and
# leaves the mode; the transcript names each scene opened and closed and the mode result, and the
# program exits 0. Then each mock battle of the battle-type menu: the run books the battle, plays it
# (nobody at the pad: the council decides at once), comes back to the menu and the home, and leaves.
# usage: quor_online_scenes_test.sh QUOR GAME_SERVER CONTENT
set -u
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QUOR_CONTENT_DIR QUOR_SAVE_DIR
quor=$1
server=$2
content=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_online_scenes_XXXXXX")
pid=
finish() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'leave\n' >"$work/leave.txt"
coproc SERVER { exec "$server" --data "$work/server" 2>&1; }
pid=$SERVER_PID
read -r -t 60 line <&"${SERVER[0]}" || fail "the server wrote nothing"
while [[ "$line" != listening\ 127.0.0.1:* ]]; do
    read -r -t 60 line <&"${SERVER[0]}" || fail "the server named no listening address"
done

# run_online SCRIPT SAVE: the online run with the script's lines; its scene lines into scenes.txt.
run_online() {
    rm -f "$work/online.log"
    QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$work/server" timeout 120 "$quor" --headless --clock=stepped \
        --exit-after-frames=2000000 "--content=$content" "--save=$2" --online \
        "--online-script=$1" "--online-log=$work/online.log" >"$work/out.txt" 2>"$work/err.txt"
    rc=$?
    [ "$rc" -eq 0 ] || fail "the run of $(tr '\n' ' ' <"$1")exited $rc: $(cat "$work/err.txt")"
    grep -E '^(scene|mode result)' "$work/online.log" >"$work/scenes.txt"
    cat "$work/scenes.txt"
}

run_online "$work/leave.txt" "$work/save"
expected=$'scene 40 open\nscene 40 close\nscene 1 open\nscene 1 close\nmode result 0'
[ "$(cat "$work/scenes.txt")" = "$expected" ] || fail "not the announcements, then the home scene left"

for mock in 0 1; do
    printf 'mock%s\nleave\n' "$mock" >"$work/mock.txt"
    run_online "$work/mock.txt" "$work/save$mock"
    expected="scene 40 open
scene 40 close
scene 1 open
scene 1 close
scene 34 open
scene 34 close
mode result $((mock + 2))
scene 34 open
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
echo PASS
