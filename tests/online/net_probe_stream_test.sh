#!/bin/bash
# A transport stream between two consoles of one gathering, over the loopback stations: probe A
# (account 1) creates the gathering, starts the transport and listens on port 7; probe B (account 2)
# joins, starts the transport and connects to A's slot on port 7, which A accepts (event 8). B sends
# 1000 messages of 800 pseudo-random bytes; A receives all 1000 with B's checksum over them, in order;
# A sends back 20 more of B's messages one by one, each as it arrives.
# Datagrams go both ways on the data channel and from B on the chat channel, each from the sender's
# slot, printed in the order they came. B closes: A hears of the lost connection (event 9, the
# peer's close) and closes its side.
# Each console's own address names its connection id and its slot. Every wait is for a line of a
# probe's or the server's output (the time limits only turn a hang into a failure).
# usage: net_probe_stream_test.sh GAME_SERVER NET_PROBE
. "$(dirname "$0")/net_probe_two_consoles.sh" stream "$@"
start=$'start\ndevice-up\nnex-startup 0x03\nopen 17\nawait 1\n'
printf '%smatch-create 2\nnet-startup\nnet-addr\nnet-listen 7\n' "$start" >&5
await_a 'net addr slot-bit 0x00000001 id 0x[0-9a-f]{8} mac .*' || fail "A's own address is not in slot 0"
await_a 'net-listen 0' || fail "A does not listen"

start_b
printf '%smatch-search\nmatch-join 0\nnet-startup\nnet-addr\n' "$start" >&7
await_b 'match-join 0' || fail "B did not join"
await_b 'net addr slot-bit 0x00000002 id 0x[0-9a-f]{8} mac .*' || fail "B's own address is not in slot 1"
printf 'net-accept\n' >&5
printf 'net-connect 0 7\n' >&7
await_b 'net-connect 0' || fail "B did not connect"
await_a 'net event 8 0' || fail "A accepted no connection"
await_a 'net-accept 0' || fail "A's accept did not finish"

printf 'net-send 1000 800\n' >&7
printf 'net-recv 1000\n' >&5
await_b 'net sent 1000 checksum 0x[0-9a-f]{8}' || fail "B did not send its messages"
sent=$(sed -n 's/^net sent 1000 checksum //p' <<<"$b_lines")
await_a "net recv 1000 ok checksum $sent" || fail "A did not receive B's 1000 messages intact and in order"

# Round trips: B's message comes back from A the same before B sends the next.
printf 'net-echo 20\n' >&5
printf 'net-ping 20 800\n' >&7
await_b 'net ping 20 ok' || fail "B's messages did not come back from A"
await_a 'net echo 20 ok' || fail "A did not send back B's messages"

# Datagrams on both channels, each from the sender's slot, printed in the order they came: B's first
# two are sent at once (one datagram, as a rule), its next two apart (the chat asked for once the
# data went), so that A may hold both when it reads.
printf 'net-dgram-open 9\n' >&5
await_a 'net-dgram-open 0' || fail "A opened no datagram socket"
printf 'net-dgram-open 9\nnet-dgram 0 9 hello\nnet-dgram 0 9 talk chat\n' >&7
await_b 'net-dgram 0' || fail "B's datagram was refused"
await_b 'net-dgram 0' || fail "B's chat was refused"
printf 'net-dgram 0 9 apart\n' >&7
await_b 'net-dgram 0' || fail "B's datagram was refused"
printf 'net-dgram 0 9 aside chat\n' >&7
await_b 'net-dgram 0' || fail "B's chat was refused"
printf 'net-dgram-recv\nnet-dgram-recv\nnet-dgram-recv\nnet-dgram-recv\nnet-dgram 1 9 back\n' >&5
await_a 'net dgram from slot 1 data hello' || fail "A did not receive B's datagram"
await_a 'net dgram from slot 1 chat talk' || fail "A did not receive B's chat on its channel"
await_a 'net dgram from slot 1 data apart' || fail "A did not receive B's next datagram"
await_a 'net dgram from slot 1 chat aside' || fail "A did not receive B's next chat after it"
await_a 'net-dgram 0' || fail "A's datagram was refused"
printf 'net-dgram-recv\n' >&7
await_b 'net dgram from slot 0 data back' || fail "B did not receive A's datagram"

printf 'net-close\n' >&7
await_b 'net-close 0' || fail "B did not close"
printf 'net-await 9\n' >&5
await_a 'net event 9 0x80281032' || fail "A did not hear of the closed connection"
printf 'net-close\n' >&5
await_a 'net-close 0' || fail "A did not close"
printf 'net-await 2\n' >&5
await_a 'net event 2 0' || fail "A's socket did not end"

end_both $'net-cleanup\n'
