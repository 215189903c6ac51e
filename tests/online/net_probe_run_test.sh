#!/bin/bash
# The console side and the game-server stand-in as programs: the server started on a fresh data
# folder says where it listens, and a probe that starts the library, brings the device up, links to
# the server over TLS and cleans up prints its results and exits 0; the server writes one line as the
# console links and one as it unlinks. The probe's NEX adapter logs in and out (events 1 and 2 with
# value 0), and is refused with a wrong access key. Every wait is for a line of the server's output (the time
# limits only turn a hang into a failure).
# usage: net_probe_run_test.sh GAME_SERVER NET_PROBE
set -u
# shellcheck source=hang_limit.sh
source "$(dirname "$0")/hang_limit.sh"
server=$1
probe=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_probe_XXXXXX")
pid=
refusing_pid=
refusing=
services_pid=
services=
finish() {
    for p in $pid $refusing_pid $services_pid; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$data" ${refusing:+"$refusing"} ${services:+"$services"}
}
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

coproc SERVER { exec "$server" --data "$data" 2>&1; }
pid=$SERVER_PID
# Reads the server's lines until one starts with the text given.
await() {
    local line
    while IFS= read -r -t "$hang_limit" line <&"${SERVER[0]}"; do
        echo "server: $line"
        case "$line" in "$1"*) return 0 ;; esac
    done
    return 1
}
await "listening 127.0.0.1:" || fail "the server named no listening address"
[ -s "$data/port" ] && [ -s "$data/cert.pem" ] || fail "no port file or certificate in the data folder"

out=$(printf 'start\ndevice-up\nserver-hello\npoll 10\ncleanup\n' |
      QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe")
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
out=$(printf "$nex_script" | QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" timeout "$hang_limit" "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || fail "the probe that opens the adapter exited $rc"
grep -qx 'event nex 1 0' <<<"$out" || fail "no 'event nex 1 0' (opened)"
grep -qx 'event nex 2 0' <<<"$out" || fail "no 'event nex 2 0' (closed)"
grep -qx 'suspend 1' <<<"$out" || fail "the worker was not held off NEX"
grep -q '^quor-player-1 [0-9][0-9]*$' "$data/principals" || fail "the server kept no principal id for the account"
refused_script='start\ndevice-up\nnex-startup 0x17\nopen 17\npoll 60\nnex-cleanup\ncleanup\n'
out=$(printf "$refused_script" | QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" QUOR_ONLINE_ACCESS_KEY=00000000 timeout "$hang_limit" "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe with a wrong access key exited $rc"
grep -qx 'event nex 1 0x80200400' <<<"$out" || fail "no 'event nex 1 0x80200400' (refused)"
if grep -rq 00000000 "$data"; then fail "the access key was written to the data folder"; fi

# A server told to refuse every login: the probe's login is refused with the platform failure. The
# same server keeps a fixed clock (--time): its hello gives that time, a leap day's last second.
"$server" --fail login=nonsense >/dev/null 2>&1
[ $? -eq 2 ] || fail "the server took a bad --fail"
for bad in 2027-02-29T00:00:00 2028-02-30T00:00:00 1999-12-31T23:59:59 2027-13-01T00:00:00 2027-01-01T24:00:00 \
    "2027-01-01 03:00:00" 2027-01-01T03:00:00Z 2027-1-01T03:00:00 nonsense; do
    "$server" --time "$bad" >/dev/null 2>&1
    [ $? -eq 2 ] || fail "the server took --time $bad"
done
refusing=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_probe_XXXXXX")
mkfifo "$refusing/lines"
"$server" --data "$refusing/data" --fail login=0x4242 --time 2028-02-29T23:59:59 >"$refusing/lines" 2>&1 &
refusing_pid=$!
exec 3<"$refusing/lines"
while IFS= read -r -t "$hang_limit" line <&3; do
    case "$line" in "listening 127.0.0.1:"*) break ;; esac
done
out=$(printf 'start\ndevice-up\nserver-hello\nnex-startup 0x17\nopen 17\npoll 60\nnex-cleanup\ncleanup\n' |
      QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$refusing/data" timeout "$hang_limit" "$probe")
rc=$?
kill "$refusing_pid" 2>/dev/null; wait "$refusing_pid" 2>/dev/null
refusing_pid=
exec 3<&-
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe refused by the server exited $rc"
grep -qx 'event nex 1 0x80200400' <<<"$out" || fail "no 'event nex 1 0x80200400' from the refusing server"
grep -qx 'server hello tls1.3 time 2028-02-29 23:59:59' <<<"$out" || fail "the server's hello did not give its fixed time"

# A probe that trusts another certificate (made here by OpenSSL's own tool) is refused and says so.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 -days 1 \
    -keyout "$data/other_key.pem" -out "$data/other_cert.pem" >/dev/null 2>&1 || fail "openssl made no certificate"
out=$(printf 'start\nserver-hello\ncleanup\n' |
      QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$data" QUOR_ONLINE_CA="$data/other_cert.pem" timeout "$hang_limit" "$probe")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "the probe that trusts another certificate exited $rc"
grep -q '^server hello failed' <<<"$out" || fail "no 'server hello failed'"
# Rankings and the data store on a server of their own: two consoles' scores read by range from a
# third, a 4 KiB object written and read back with the same SHA-256 (OpenSSL's tool computes the
# file's), and the same lines after the server restarts on its data folder.
services=$(mktemp -d "${TMPDIR:-/tmp}/quor_net_probe_XXXXXX")
start_services() {
    rm -f "$services/lines"
    mkfifo "$services/lines"
    "$server" --data "$services/data" >"$services/lines" 2>&1 &
    services_pid=$!
    exec 4<"$services/lines"
    while IFS= read -r -t "$hang_limit" line <&4; do
        case "$line" in "listening 127.0.0.1:"*) return 0 ;; esac
    done
    fail "the services' server named no listening address"
}
stop_services() {
    kill "$services_pid" 2>/dev/null; wait "$services_pid" 2>/dev/null
    services_pid=
    exec 4<&-
}
run_as() {
    printf "start\ndevice-up\nnex-startup 0x15\nopen\npoll 60\n$2\nclose\npoll 30\nnex-cleanup\ncleanup\n" |
        QUOR_ONLINE=loopback QUOR_ONLINE_DATA="$services/data" timeout "$hang_limit" "$probe" --account "$1"
}
head -c 4096 /dev/urandom >"$services/object"
sum=$(openssl dgst -sha256 -r "$services/object" | cut -d' ' -f1)
start_services
run_as 1 'rank-write 3 900' | grep -qx 'rank-write 0' || fail "the first score was not written"
run_as 2 'rank-write 3 700' | grep -qx 'rank-write 0' || fail "the second score was not written"
out=$(run_as 3 "rank-read range 0 10 3\nstore-write $services/object")
echo "$out"
ranks=$(grep '^rank [0-9]' <<<"$out")
grep -Eq '^rank 1 pid [0-9]+ score 900$' <<<"$(sed -n 1p <<<"$ranks")" || fail "no 'rank 1 ... score 900' first"
grep -Eq '^rank 2 pid [0-9]+ score 700$' <<<"$(sed -n 2p <<<"$ranks")" || fail "no 'rank 2 ... score 700' second"
id=$(sed -n 's/^store id \([0-9]*\) size 4096 sha256 .*/\1/p' <<<"$out")
[ -n "$id" ] || fail "the object was not written"
grep -qx "store id $id size 4096 sha256 $sum" <<<"$out" || fail "the written object's SHA-256 is not the file's"
before=$(run_as 4 "rank-read range 0 10 3\nstore-read $id" | grep -E '^(rank [0-9]|store read)')
grep -qx "store read $id size 4096 sha256 $sum" <<<"$before" || fail "the object read back is not the one written"
stop_services
start_services
after=$(run_as 4 "rank-read range 0 10 3\nstore-read $id" | grep -E '^(rank [0-9]|store read)')
echo "$after"
[ "$before" = "$after" ] || fail "the restarted server answers otherwise"
stop_services
printf 'junk' >"$services/data/rankings"
"$server" --data "$services/data" >"$services/damaged" 2>&1
[ $? -eq 1 ] || fail "the server started on a damaged ranking file"
[ "$(wc -l <"$services/damaged")" -eq 1 ] && grep -q 'ranking file .* is damaged' "$services/damaged" ||
    fail "the damaged ranking file was not refused with one line"
echo PASS
