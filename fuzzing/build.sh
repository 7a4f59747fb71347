# SPDX-License-Identifier: MIT
# Sourced by ../fuzz and regress.sh, from the top of the repository: builds
# every fuzz target (one per fuzzing/*_fuzz.cpp) with the fuzz preset in build-fuzz/ and
# lists their names in FUZZ_TARGETS.

FUZZ_BUILD=$PWD/build-fuzz
FUZZ_TARGETS=()

fuzz_build() {
  # shellcheck source=../tools/deps.sh
  source tools/deps.sh
  if ! rsa_ensure_packages "${RSA_FUZZ_PACKAGES[@]}"; then
    echo "The fuzz targets need clang with libFuzzer (${RSA_FUZZ_PACKAGES[*]})." >&2
    return 1
  fi
  mkdir -p "$FUZZ_BUILD"
  local log=$FUZZ_BUILD/build.log
  if ! { cmake --preset fuzz && cmake --build --preset fuzz -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Building the fuzz targets failed (log: $log)." >&2
    return 1
  fi
  local source
  for source in fuzzing/*_fuzz.cpp; do
    FUZZ_TARGETS+=("$(basename "$source" .cpp)")
  done
}
