#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The beacon between two hosts: two network namespaces of this test's own,
# joined by a veth pair (10.77.0.1/24 and 10.77.0.2/24). A class hosted in
# the first is found by `rsa-demo class find` in the second, with the first's
# address, and a member there joins it by that address; the join code never
# travels in the beacon. Needs root (ip netns); skipped (77) without it.
set -euo pipefail
program=$1
unset RSA_DEMO_BEACON_ADDRESS  # the beacon is the thing under test: on the namespaces' own network
[ "$(id -u)" -eq 0 ] && command -v ip >/dev/null || { echo "needs root and ip (iproute2)"; exit 77; }
suffix=$$
one=rsa-beacon-a-$suffix two=rsa-beacon-b-$suffix
work=$(mktemp -d)
cleanup() {
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null || true
  ip netns del "$one" 2>/dev/null || true
  ip netns del "$two" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A machine that does not let this process make namespaces skips the test.
ip netns add "$one" 2>/dev/null || { echo "cannot make network namespaces here"; exit 77; }
ip netns add "$two"
ip link add "veth-a$suffix" netns "$one" type veth peer name "veth-b$suffix" netns "$two"
ip -n "$one" addr add 10.77.0.1/24 broadcast 10.77.0.255 dev "veth-a$suffix"
ip -n "$two" addr add 10.77.0.2/24 broadcast 10.77.0.255 dev "veth-b$suffix"
for ns in "$one" "$two"; do ip -n "$ns" link set lo up; done
ip -n "$one" link set "veth-a$suffix" up
ip -n "$two" link set "veth-b$suffix" up

ip netns exec "$one" timeout 60 "$program" class host --name "Lab 3" --port 0 --code K7P2QX \
  >"$work/host.log" 2>&1 &
host=$!
for _ in $(seq 100); do grep -q '^url: ' "$work/host.log" && break; sleep 0.1; done
url=$(sed -n 's/^url: //p' "$work/host.log")
echo "host: $url"
case "$url" in ws://10.77.0.1:*/class) ;; *) echo "the host's address is not its network's: $url"; exit 1 ;; esac

found=$(ip netns exec "$two" timeout 20 "$program" class find --seconds 3)
echo "found: $found"
[ "$found" = "Lab 3 $url" ] || { echo "the class was not found as hosted"; exit 1; }

# The beacon never carries the code: listen to the raw datagrams too.
ip netns exec "$two" timeout 5 python3 - <<'PY' >"$work/datagram" || true
import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("", 45677))
s.settimeout(4)
print(s.recv(2048).decode())
PY
echo "datagram: $(cat "$work/datagram")"
grep -q '"class":"Lab 3"' "$work/datagram" || { echo "no beacon datagram"; exit 1; }
if grep -qi 'K7P2QX' "$work/datagram"; then echo "the beacon carries the join code"; exit 1; fi

# A member in the second namespace joins by the address found, and leaves.
joined=$(echo '{"type":"leave"}' | ip netns exec "$two" timeout 20 "$program" class join "$url" \
  --code k7p2qx --name Bob)
echo "$joined" | head -1 | grep -q '"type":"welcome"' || { echo "no welcome: $joined"; exit 1; }
echo "$joined" | tail -1 | grep -q '"type":"ended"' || { echo "no end after leave: $joined"; exit 1; }
echo "beacon and join across two namespaces: passed"
