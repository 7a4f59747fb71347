#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keys of real size against OpenSSL on the same machine, in paired runs
# (ours, then OpenSSL's, alternately), process start included: key
# generation at 2048 and 4096 bits (rsa-demo genkey against openssl
# genpkey), OAEP encryption and decryption (against openssl pkeyutl), PSS
# signing and verification (against openssl dgst). Prints the medians.
# Usage: bench/realkeys_vs_openssl.sh [build/rsa-demo] [runs]
set -euo pipefail
program=${1:-build/rsa-demo}
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" genkey --bits 2048 --out "$work/key.pem"
"$program" pubkey "$work/key.pem" "$work/pub.pem"
head -c 100 /dev/urandom > "$work/m"
oaep=(-pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha256)
pss=(-sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32)
"$program" encrypt --pubkey "$work/pub.pem" "$work/m" "$work/c"
"$program" sign --privkey "$work/key.pem" "$work/m" "$work/s"
# seconds COMMAND: how long the command took, in seconds.
seconds() {
  local start end
  start=$(date +%s%N)
  bash -c "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN {printf "%.4f", ns / 1e9}'
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
pair() {  # pair NAME "OURS" "THEIRS"
  local name=$1 ours=$2 theirs=$3 a=() b=()
  for _ in $(seq "$runs"); do
    a+=("$(seconds "$ours")")
    b+=("$(seconds "$theirs")")
  done
  printf '%-28s rsa-demo %6ss   openssl %6ss\n' "$name" \
    "$(printf '%s\n' "${a[@]}" | median)" "$(printf '%s\n' "${b[@]}" | median)"
}
pair "generate 2048 bits" "$program genkey --bits 2048 --out $work/k2" \
  "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out $work/o2"
pair "generate 4096 bits" "$program genkey --bits 4096 --out $work/k4" \
  "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:4096 -out $work/o4"
pair "OAEP encrypt (2048)" "$program encrypt --pubkey $work/pub.pem $work/m" \
  "openssl pkeyutl -encrypt -pubin -inkey $work/pub.pem ${oaep[*]} -in $work/m"
pair "OAEP decrypt (2048)" "$program decrypt --privkey $work/key.pem $work/c" \
  "openssl pkeyutl -decrypt -inkey $work/key.pem ${oaep[*]} -in $work/c"
pair "PSS sign (2048)" "$program sign --privkey $work/key.pem $work/m" \
  "openssl dgst -sha256 ${pss[*]} -sign $work/key.pem $work/m"
pair "PSS verify (2048)" "$program verify --pubkey $work/pub.pem --signature $work/s $work/m" \
  "openssl dgst -sha256 ${pss[*]} -verify $work/pub.pem -signature $work/s $work/m"
