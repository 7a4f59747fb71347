#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# translations_current.sh LUPDATE SOURCE_DIR: runs a fresh lupdate over every
# source into copies of translations/*.ts and fails when it finds a text that
# is new (unfinished), gone (vanished) or changed, or when the copies differ
# from the files as committed.
set -euo pipefail
lupdate=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/translations/rsa-demo_de.ts" "$source/translations/rsa-demo_en.ts" "$work/"
mapfile -t sources < <(cd "$source" && find arith text explain session classroom controls rsa \
  print cli -name '*.cpp' -o -name '*.h' -o -name '*.ui' | sort; echo main.cpp)
cd "$source"
"$lupdate" -silent -locations none -I "$source" "${sources[@]}" -ts "$work/rsa-demo_de.ts"
"$lupdate" -silent -locations none -pluralonly -I "$source" "${sources[@]}" -ts "$work/rsa-demo_en.ts"
status=0
for file in rsa-demo_de.ts rsa-demo_en.ts; do
  if grep -E 'type="(unfinished|vanished|obsolete)"' "$work/$file" >/dev/null; then
    echo "$file: a fresh lupdate finds texts unfinished or vanished:"
    grep -E -B3 'type="(unfinished|vanished|obsolete)"' "$work/$file" | grep -E '<source>|<name>' | head -40
    status=1
  fi
  if ! diff -q "$source/translations/$file" "$work/$file" >/dev/null; then
    echo "$file is not as a fresh lupdate writes it (run the update_translations target):"
    diff "$source/translations/$file" "$work/$file" | head -40
    status=1
  fi
done
exit $status
