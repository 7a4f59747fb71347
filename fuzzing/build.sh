# Sourced by ../fuzz and regress.sh, from the top of the repository: builds
# every fuzz target (one per fuzzing/*_fuzz.cpp) with clang in build-fuzz/ and
# lists their names in FUZZ_TARGETS.

FUZZ_BUILD=$PWD/build-fuzz
FUZZ_TARGETS=()

fuzz_build() {
  # shellcheck source=../tools/deps.sh
  source tools/deps.sh
  if ! rsa_ensure_packages clang libclang-rt-14-dev cmake make; then
    echo "The fuzz targets need clang with libFuzzer (clang, libclang-rt-14-dev), cmake and make." >&2
    return 1
  fi
  mkdir -p "$FUZZ_BUILD"
  local log=$FUZZ_BUILD/build.log
  if ! { CC=clang CXX=clang++ cmake -S fuzzing -B "$FUZZ_BUILD" &&
         cmake --build "$FUZZ_BUILD" -j2; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Building the fuzz targets failed (log: $log)." >&2
    return 1
  fi
  local source
  for source in fuzzing/*_fuzz.cpp; do
    FUZZ_TARGETS+=("$(basename "$source" .cpp)")
  done
}
