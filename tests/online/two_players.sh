# The common ground of the tests in which two programs play online over the game-server stand-in,
# sourced by them: the work folder, the clean-up of every process started, the failure report with
# both players' transcripts, the server started on a fresh data folder, the wait for its lines, the
# start of a player's program, its hold and release, the wait for a line of a player's transcript, the
# wait for both programs' end, and a line of a transcript and a player's card file named.
# usage (after setting quor, server and content): source two_players.sh NAME
# As every test of the program run as a child process: no leak reports (the program leaves what the
# process end releases), no folder variables (the options alone decide).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QUOR_CONTENT_DIR QUOR_SAVE_DIR
# shellcheck source=hang_limit.sh
source "$(dirname "${BASH_SOURCE[0]}")/hang_limit.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/$1_XXXXXX")
pids=()
finish() {
    local p
    for p in "${pids[@]}"; do
        release "$p" 2>/dev/null
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*"
    local log
    for log in "$work"/player*.log; do
        echo "transcript $(basename "$log"):"
        cat "$log" 2>/dev/null
        cat "${log%.log}.err" 2>/dev/null
    done
    exit 1
}

# The server on a fresh data folder (it makes its certificate and key there).
coproc SERVER { exec "$server" --data "$work/server" 2>&1; }
pids+=("$SERVER_PID")
# Reads the server's lines until one matches the pattern given.
await_server() {
    local line
    while IFS= read -r -t "$hang_limit" line <&"${SERVER[0]}"; do
        # shellcheck disable=SC2254
        case "$line" in $1) return 0 ;; esac
    done
    return 1
}
await_server "listening 127.0.0.1:*" || fail "the server named no listening address"
# A battle whose matching awaits its opponent, the other program, however long the host takes to
# bring it (a player's search gives up after its time limit), then leave.
printf 'battle 1\nleave\n' >"$work/battle.txt"
# start K [OPTIONS...]: player K's program headless under account K with the script above (battle,
# then leave), registering the name PLAYERK on its first entry, in the background (its pid in
# player_pid). With script=NAME set, the script is $work/NAME.txt and the transcript
# $work/playerK-NAME.log (a later run of the same player). With QUOR_CENSUS_DIR set, each program
# writes its census there as playerK[-NAME].census (the subsystems test reads them); those of an
# earlier run go first. A program's limit (hang_limit.sh) only turns a hang into a failure.
[ -n "${QUOR_CENSUS_DIR:-}" ] && mkdir -p "$QUOR_CENSUS_DIR" && rm -f "$QUOR_CENSUS_DIR"/*.census
start() {
    local k=$1
    shift
    local file=$work/battle.txt run=player$k
    [ -n "${script:-}" ] && { file=$work/$script.txt; run=player$k-$script; }
    QUOR_CENSUS=${QUOR_CENSUS_DIR:+$QUOR_CENSUS_DIR/$run.census} \
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$work/server" timeout "$hang_limit" "$quor" --headless "$@" \
        --exit-after-frames=20000000 "--content=$content" "--save=$work/save$k" "--account=$k" --online "--online-name=PLAYER$k" \
        "--online-script=$file" "--online-log=$work/$run.log" >"$work/$run.out" 2>"$work/$run.err" &
    player_pid=$!
    pids+=("$player_pid")
}
# hold PID, release PID: stops and continues a program start started, its time limit with it (the
# limit runs the program in a process group of its own, which PID leads).
hold() { kill -STOP -- "-$1"; }
release() { kill -CONT -- "-$1"; }
# await_grep K PID GREP-OPTIONS...: until grep with these options and patterns finds a line of player
# K's transcript, or its program (PID) ended without one. No time of its own: a loaded host may take
# minutes to reach a line, and a program that hangs is ended by its own time limit (timeout, above).
await_grep() {
    local k=$1 pid=$2
    shift 2
    while :; do
        grep -q "$@" "$work/player$k.log" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || { grep -q "$@" "$work/player$k.log" 2>/dev/null; return; }
        sleep 0.05
    done
}
# await_line K PID LINE: until player K's transcript holds LINE (as await_grep).
await_line() { await_grep "$1" "$2" -xF -- "$3"; }
# both_end FIRST SECOND: waits for both players' programs (their pids) and fails when either exited
# other than 0.
both_end() {
    local rc1 rc2
    wait "$1"
    rc1=$?
    wait "$2"
    rc2=$?
    [ "$rc1" -eq 0 ] || fail "the first player's program exited $rc1"
    [ "$rc2" -eq 0 ] || fail "the second player's program exited $rc2"
}
# field K PATTERN: the first match of the sed pattern in player K's transcript.
field() { sed -n "$2" "$work/player$1.log" | head -n 1; }
# card_file K: player K's card file (under his account's folder).
card_file() { printf '%s/save%d/%02d/QuorUx/NetCSSrvUx.vqx' "$work" "$1" "$1"; }
