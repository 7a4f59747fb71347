#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times rsa-demo's command line against the Python one-liners a user would
# write instead, for a few sizes, checks that both give the same output, and
# prints the times and how many times faster rsa-demo is:
#   start    rsa-demo --version, the mean of 200 runs (goal: under 10 ms)
#   keys     math.gcd and pow(e, -1, phi) for every e (goal for 1009 x 1013,
#            process start included: 5 times faster)
#   encrypt  bytes(pow(b, e, n) for b in data), and the numbers form with
#            " ".join(str(pow(b, e, n)) for b in data) (goal for 4 MiB: 10
#            times faster)
#   bench/cli_vs_python.sh [path to rsa-demo, default build/rsa-demo]
# Every time includes starting the process, as a user's shell starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
demo=${1:-build/rsa-demo}
if [ ! -x "$demo" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$(nproc)" --target rsa-demo >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds COMMAND...: runs it with its output in $work/out and prints the seconds it took.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/out"
  end=$(date +%s.%N)
  awk -v start="$start" -v end="$end" 'BEGIN { print end - start }'
}

row() {  # row NAME DEMO_SECONDS PYTHON_SECONDS [GOAL]: the speed-up, and whether it meets the goal
  local ratio
  ratio=$(awk -v a="$3" -v b="$2" 'BEGIN { print a / b }')
  printf '%-34s %10.3f %10.3f %9.1fx' "$1" "$2" "$3" "$ratio"
  if [ -n "${4:-}" ]; then
    awk -v r="$ratio" -v g="$4" 'BEGIN { printf "  goal %sx: %s", g, (r >= g ? "met" : "missed") }'
  fi
  printf '\n'
}

same() {  # same NAME: the two outputs must agree
  if ! cmp -s "$work/demo" "$work/python"; then
    echo "$1: rsa-demo and Python disagree" >&2
    exit 1
  fi
}

# The start of the command line: it loads no Qt.
runs=200
start=$(date +%s.%N)
for _ in $(seq "$runs"); do "$demo" --version >/dev/null; done
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$runs" \
  'BEGIN { ms = (e - s) / n * 1000; printf "rsa-demo --version: %.1f ms a run (mean of %d; goal under 10 ms: %s)\n", ms, n, (ms < 10 ? "met" : "missed") }'

printf '%-34s %10s %10s %10s\n' "case" "rsa-demo s" "python s" "speed-up"

keys_python='
import math, sys
p, q = int(sys.argv[1]), int(sys.argv[2])
phi = (p - 1) * (q - 1)
print("e,d")
for e in range(2, phi):
    if math.gcd(e, phi) == 1:
        print(f"{e},{pow(e, -1, phi)}")
'
for pq in "101 103" "1009 1013" "3001 3011"; do
  set -- $pq
  rows=$(("$("$demo" keys "$1" "$2" | wc -l)" - 1))
  demo_s=$(seconds "$demo" keys "$1" "$2")
  mv "$work/out" "$work/demo"
  python_s=$(seconds python3 -c "$keys_python" "$1" "$2")
  mv "$work/out" "$work/python"
  same "keys $1 $2"
  goal=
  [ "$pq" = "1009 1013" ] && goal=5
  row "keys $1 $2 ($rows rows)" "$demo_s" "$python_s" $goal
done

bytes_python='
import sys
e, n = int(sys.argv[1]), int(sys.argv[2])
data = open(sys.argv[3], "rb").read()
sys.stdout.buffer.write(bytes(pow(b, e, n) for b in data))
'
numbers_python='
import sys
e, n = int(sys.argv[1]), int(sys.argv[2])
data = open(sys.argv[3], "rb").read()
if data:
    print(" ".join(str(pow(b, e, n)) for b in data))
'
for mib in 1 4 16 64; do
  head -c $((mib << 20)) /dev/urandom | tr '\375\376\377' 'abc' >"$work/in"  # bytes below n = 253
  demo_s=$(seconds "$demo" encrypt --key 3 --modulus 253 "$work/in")
  mv "$work/out" "$work/demo"
  python_s=$(seconds python3 -c "$bytes_python" 3 253 "$work/in")
  mv "$work/out" "$work/python"
  same "encrypt $mib MiB"
  goal=
  [ "$mib" = 4 ] && goal=10
  row "encrypt $mib MiB (bytes, n = 253)" "$demo_s" "$python_s" $goal

  demo_s=$(seconds "$demo" encrypt --numbers --key 17 --modulus 3233 "$work/in")
  mv "$work/out" "$work/demo"
  python_s=$(seconds python3 -c "$numbers_python" 17 3233 "$work/in")
  mv "$work/out" "$work/python"
  same "encrypt --numbers $mib MiB"
  row "encrypt $mib MiB (numbers, n = 3233)" "$demo_s" "$python_s" $goal
done
