# Sourced by the tests of two probes on one game-server stand-in: starts the server in a work folder
# of its own and probe A (account 1), which runs on while the test feeds it commands through fd 5 and
# reads its lines from fd 6; await_a reads A's lines (echoed, and kept in a_lines) until one matches
# the extended regular expression whole. The test then runs probe B with run_b or its own commands,
# or starts it with start_b to run on beside A (fed through fd 7, read with await_b from fd 8); more
# consoles start with start_consoles K... (account K fed with send_k K TEXT, read with await_k K).
# usage: . net_probe_two_consoles.sh NAME GAME_SERVER NET_PROBE
set -u
# shellcheck source=hang_limit.sh
source "$(dirname "${BASH_SOURCE[0]}")/hang_limit.sh"
server=$2
probe=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_${1}_XXXXXX")
data="$work/data"
server_pid=
a_pid=
b_pid=
console_pids=()
finish() {
    exec 5>&- 6<&- 2>/dev/null
    exec 7>&- 8<&- 2>/dev/null
    for p in "${console_pids[@]}" $a_pid $b_pid $server_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkfifo "$work/server_lines" "$work/a_in" "$work/a_out"
"$server" --data "$data" >"$work/server_lines" 2>&1 &
server_pid=$!
exec 3<"$work/server_lines"
while IFS= read -r -t "$hang_limit" line <&3; do
    case "$line" in "listening 127.0.0.1:"*) break ;; esac
done
[ -s "$data/port" ] || fail "the server named no listening address"

QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account 1 <"$work/a_in" >"$work/a_out" 2>&1 &
a_pid=$!
exec 5>"$work/a_in" 6<"$work/a_out"
a_lines=
# await_lines TAG FD LINES PATTERN: reads a probe's lines from FD (echoed behind TAG, appended to the
# variable named LINES) until one matches the extended regular expression PATTERN whole.
await_lines() {
    local tag=$1 fd=$2 lines=$3 pattern=$4 line
    while IFS= read -r -t "$hang_limit" line <&"$fd"; do
        echo "$tag: $line"
        printf -v "$lines" '%s%s\n' "${!lines}" "$line"
        [[ "$line" =~ ^($pattern)$ ]] && return 0
    done
    return 1
}
await_a() { await_lines A 6 a_lines "$1"; }
b_lines=
start_b() {
    mkfifo "$work/b_in" "$work/b_out"
    QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account 2 <"$work/b_in" >"$work/b_out" 2>&1 &
    b_pid=$!
    exec 7>"$work/b_in" 8<"$work/b_out"
}
await_b() { await_lines B 8 b_lines "$1"; }
# Both probes log out and clean up (after the commands in $1, if any), end with status 0, and the
# test passes.
end_both() {
    local fd p
    for fd in 5 7; do printf '%sclose\nawait 2\nnex-cleanup\ncleanup\n' "${1:-}" >&$fd; done
    await_a 'cleanup 0' || fail "A did not clean up"
    await_b 'cleanup 0' || fail "B did not clean up"
    exec 5>&- 7>&-
    for p in $a_pid $b_pid; do
        wait "$p" || fail "a probe exited $?"
    done
    a_pid=
    b_pid=
    echo PASS
}
# start_consoles K...: a probe for each account K beside A, fed through fd 10+K and read from fd 20+K.
declare -A lines
start_consoles() {
    local k
    for k; do
        mkfifo "$work/in_$k" "$work/out_$k"
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe" --account "$k" <"$work/in_$k" >"$work/out_$k" 2>&1 &
        console_pids+=($!)
        eval "exec $((10 + k))>\"$work/in_$k\" $((20 + k))<\"$work/out_$k\""
    done
}
# await_k K REGEX: reads probe K's lines (echoed, and kept in lines[K]) until one matches whole.
await_k() {
    local line
    while IFS= read -r -t "$hang_limit" line <&$((20 + $1)); do
        echo "$1: $line"
        lines[$1]+="$line"$'\n'
        [[ "$line" =~ ^($2)$ ]] && return 0
    done
    return 1
}
send_k() { printf "$2" >&$((10 + $1)); }
