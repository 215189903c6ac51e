#!/bin/bash
# The console side and the game-server stand-in as programs: the server started on a fresh data
# folder says where it listens, and a probe that starts the library, brings the device up, links to
# the server over TLS and cleans up prints its results and exits 0; the server writes one line as the
# console links and one as it unlinks. The probe's NEX adapter logs in and out (events 1 and 2 with
# value 0), and is refused with a wrong access key. Every wait is for a line of the server's output (the time
# limits only turn a hang into a failure).
# usage: net_probe_run_test.sh GAME_SERVER NET_PROBE
set -u
server=$1
probe=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_probe_XXXXXX")
pid=
refusing_pid=
refusing=
finish() {
    for p in $pid $refusing_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$data" ${refusing:+"$refusing"}
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

coproc SERVER { exec "$server" --data "$data" 2>&1; }
pid=$SERVER_PID
# Reads the server's lines until one starts with the text given.
await() {
    local line
    while IFS= read -r -t 120 line <&"${SERVER[0]}"; do
        echo "server: $line"
        case "$line" in "$1"*) return 0 ;; esac
    done
    return 1
}
await "listening 127.0.0.1:" || fail "the server named no listening address"
[ -s "$data/port" ] && [ -s "$data/cert.pem" ] || fail "no port file or certificate in the data folder"

out=$(printf 'start\ndevice-up\nserver-hello\npoll 10\ncleanup\n' |
      QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout 120 "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || fail "the probe exited $rc"
grep -qx 'device up 0' <<<"$out" || fail "no 'device up 0'"
grep -Eqx 'server hello tls1\.3 time [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}' <<<"$out" ||
    fail "no server hello over TLS 1.3 with the server time"
grep -qx 'cleanup 0' <<<"$out" || fail "no 'cleanup 0'"
await "console 1 linked from 127.0.0.1:" || fail "the server wrote no linked line"
await "console 1 unlinked" || fail "the server wrote no unlinked line"

# The NEX adapter opens (logs in to the server) and closes (logs out); with an access key that is not
# the title's, the login is refused and the probe says so and exits 1.
nex_script='start\ndevice-up\nnex-startup 0x17\nopen 17\npoll 120\nsuspend 1000\npoll 2\nresume\nclose\npoll 60\nnex-cleanup\ncleanup\n'
out=$(printf "$nex_script" | QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout 120 "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || fail "the probe that opens the adapter exited $rc"
grep -qx 'event nex 1 0' <<<"$out" || fail "no 'event nex 1 0' (opened)"
grep -qx 'event nex 2 0' <<<"$out" || fail "no 'event nex 2 0' (closed)"
grep -qx 'suspend 1' <<<"$out" || fail "the worker was not held off NEX"
grep -q '^quor-player-1 [0-9][0-9]*$' "$data/principals" || fail "the server kept no principal id for the account"
refused_script='start\ndevice-up\nnex-startup 0x17\nopen 17\npoll 60\nnex-cleanup\ncleanup\n'
out=$(printf "$refused_script" | QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" QUOR_ONLINE_ACCESS_KEY=00000000 timeout 120 "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe with a wrong access key exited $rc"
grep -qx 'event nex 1 0x80200400' <<<"$out" || fail "no 'event nex 1 0x80200400' (refused)"
if grep -rq 00000000 "$data"; then fail "the access key was written to the data folder"; fi

# A server told to refuse every login: the probe's login is refused with the platform failure.
"$server" --fail login=nonsense >/dev/null 2>&1
[ $? -eq 2 ] || fail "the server took a bad --fail"
refusing=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_probe_XXXXXX")
mkfifo "$refusing/lines"
"$server" --data "$refusing/data" --fail login=0x4242 >"$refusing/lines" 2>&1 &
refusing_pid=$!
exec 3<"$refusing/lines"
while IFS= read -r -t 120 line <&3; do
    case "$line" in "listening 127.0.0.1:"*) break ;; esac
done
out=$(printf "$refused_script" | QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$refusing/data" timeout 120 "$probe")
rc=$?
kill "$refusing_pid" 2>/dev/null; wait "$refusing_pid" 2>/dev/null
refusing_pid=
exec 3<&-
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe refused by the server exited $rc"
grep -qx 'event nex 1 0x80200400' <<<"$out" || fail "no 'event nex 1 0x80200400' from the refusing server"

# A probe that trusts another certificate (made here by OpenSSL's own tool) is refused and says so.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 -days 1 \
    -keyout "$data/other_key.pem" -out "$data/other_cert.pem" >/dev/null 2>&1 || fail "openssl made no certificate"
out=$(printf 'start\nserver-hello\ncleanup\n' |
      QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" QUOR_ONLINE_CA="$data/other_cert.pem" timeout 120 "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe that trusts another certificate exited $rc"
grep -q '^server hello failed' <<<"$out" || fail "no 'server hello failed'"
echo PASS
