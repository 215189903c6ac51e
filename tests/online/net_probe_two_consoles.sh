# Sourced by the tests of two probes on one game-server stand-in: starts the server in a work folder
# of its own and probe A (account 1), which runs on while the test feeds it commands through fd 5 and
# reads its lines from fd 6; await_a reads A's lines (echoed, and kept in a_lines) until one matches
# the extended regular expression whole. The test then runs probe B with run_b or its own commands.
# usage: . net_probe_two_consoles.sh NAME GAME_SERVER NET_PROBE
set -u
server=$2
probe=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_${1}_XXXXXX")
data="$work/data"
server_pid=
a_pid=
finish() {
    exec 5>&- 6<&- 2>/dev/null
    for p in $a_pid $server_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkfifo "$work/server_lines" "$work/a_in" "$work/a_out"
"$server" --data "$data" >"$work/server_lines" 2>&1 &
server_pid=$!
exec 3<"$work/server_lines"
while IFS= read -r -t 120 line <&3; do
    case "$line" in "listening 127.0.0.1:"*) break ;; esac
done
[ -s "$data/port" ] || fail "the server named no listening address"

QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout 300 "$probe" --account 1 <"$work/a_in" >"$work/a_out" 2>&1 &
a_pid=$!
exec 5>"$work/a_in" 6<"$work/a_out"
a_lines=
await_a() {
    local line
    while IFS= read -r -t 120 line <&6; do
        echo "A: $line"
        a_lines+="$line"$'\n'
        [[ "$line" =~ ^($1)$ ]] && return 0
    done
    return 1
}
