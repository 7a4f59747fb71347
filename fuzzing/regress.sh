#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets and runs each once over its checked-in seed corpus,
# fuzzing/corpus/<target>/, without fuzzing. Exits non-zero when any input fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzzing/build.sh
fuzz_build

mkdir -p "$FUZZ_BUILD/artifacts" "$FUZZ_BUILD/logs"
failed=0
for target in "${FUZZ_TARGETS[@]}"; do
  corpus=fuzzing/corpus/$target
  log=$FUZZ_BUILD/logs/regress-$target.log
  if [ ! -d "$corpus" ]; then
    echo "$target: no seed corpus in $corpus" >&2
    failed=1
    continue
  fi
  inputs=$(find "$corpus" -type f | wc -l)
  # -runs=0: run the inputs of the corpus, then stop instead of fuzzing.
  if "$FUZZ_BUILD/$target" -runs=0 -timeout=10 -artifact_prefix="$FUZZ_BUILD/artifacts/regress-$target-" \
    "$corpus/" >"$log" 2>&1; then
    echo "$target: $inputs seed inputs pass"
  else
    echo "$target: FAILED on its seed corpus (log: $log)" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
exit "$failed"
