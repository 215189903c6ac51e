# The common ground of the tests in which one program plays the online mode over the game-server
# stand-in, sourced by them: the work folder and its clean-up, the failure report, the server started
# on a fresh data folder (it makes its certificate and key there), and the program's online run.
# usage (after setting quor, server and content): source one_player.sh NAME
# With server_time set (YYYY-MM-DDTHH:MM:SS) the server answers with that fixed time instead of the
# real one, so that what a run writes does not hang on the hour it runs at.
# As every test of the program run as a child process: no leak reports (the program leaves what the
# process end releases), no folder variables (the options alone decide).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QUOR_CONTENT_DIR QUOR_SAVE_DIR
# shellcheck source=hang_limit.sh
source "$(dirname "${BASH_SOURCE[0]}")/hang_limit.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/$1_XXXXXX")
pid=
finish() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

coproc SERVER { exec "$server" --data "$work/server" ${server_time:+--time "$server_time"} 2>&1; }
pid=$SERVER_PID
read -r -t "$hang_limit" line <&"${SERVER[0]}" || fail "the server wrote nothing"
while [[ "$line" != listening\ 127.0.0.1:* ]]; do
    read -r -t "$hang_limit" line <&"${SERVER[0]}" || fail "the server named no listening address"
done

# run_online LINES [SAVE]: the program's online run, headless on the stepped clock with the save
# folder SAVE ($work/save when not given), its script's lines given as printf's format; its
# transcript in $work/online.log. A run that does not exit 0 fails the test with its script and its
# standard error.
run_online() {
    # shellcheck disable=SC2059
    printf "$1" >"$work/script.txt"
    QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$work/server" timeout "$hang_limit" "$quor" --headless --clock=stepped \
        --exit-after-frames=2000000 "--content=$content" "--save=${2:-$work/save}" --online \
        "--online-script=$work/script.txt" "--online-log=$work/online.log" >"$work/out.txt" 2>"$work/err.txt"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "the run of $(tr '\n' ' ' <"$work/script.txt")exited $rc: $(cat "$work/err.txt")"
}
