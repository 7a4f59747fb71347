# SPDX-License-Identifier: MIT
# Sourced by ./test and ./run: installs the Debian packages the build needs,
# only those missing, and only as root; otherwise names the one command to run.
rsa_ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

# What building and testing the program needs, and why:
RSA_PACKAGES=(
  g++ cmake make        # the compiler and the build (presets need cmake 3.21)
  qt6-base-dev          # Qt 6 Widgets for the window, Qt Test for the window tests
  nettle-dev            # SHA-256 for the signatures and the primes drawn from a seed
  openssl               # the independent side of the tests of real keys (OAEP, PSS, PEM)
  python3-cryptography-vectors  # published OAEP test vectors with SHA-256 (tests/realkey_test.cpp)
  libgtest-dev          # GoogleTest for the tests of the arithmetic and the text rules
  libbenchmark-dev      # Google Benchmark for bench/ (the build skips it when missing)
  libgmp-dev            # GMP: the big products and remainders of the attacks (batch GCD, CRT)
  libunistring-dev      # NFC and case folding, so that a name looks and seeds the same however typed
  qt6-websockets-dev    # Qt WebSockets: the class on the local network (host and members)
  nlohmann-json3-dev    # JSON for the class's frames, read and written without Qt
  qt6-l10n-tools        # Qt Linguist's lupdate and lrelease: translations/*.ts kept current
  qt6-tools-dev         # the CMake functions of Qt Linguist's tools (qt_add_translations)
  qt6-translations-l10n # Qt's own dialogs in German
  python3               # tools/ts_fill.py, and the references some tests compare with
  fonts-dejavu-core     # a font for the offscreen window tests and screenshots
  fonts-freefont-ttf    # the Control Pictures that show control bytes in the memos
  fonts-droid-fallback  # glyphs for names in Chinese, Japanese, Korean and more on the worksheets
  poppler-utils         # pdftotext: the tests read the worksheets' PDFs back
  iproute2              # ip netns: the beacon's test between two network namespaces
)

# What the check of the key lists through the accessibility bus needs besides
# (tools/atspi_check.py, the ctest test atspi_check):
RSA_ATSPI_PACKAGES=(
  xvfb xauth            # a virtual X server for the window (xvfb-run)
  dbus                  # dbus-run-session: a session bus of the check's own
  at-spi2-core          # the accessibility bus and its registry
  python3-pyatspi       # reading the accessibility tree with Debian's python3
  xdotool               # pressing keys in the window as a person would
)

# What makes the builds faster, used where present: CMake falls back to the
# compiler's own linker without it (RSA_FAST_BUILD in CMakeLists.txt).
RSA_SPEED_PACKAGES=(
  mold                  # the linker: links each test program in a fraction of ld's time
)

# What the fuzz targets need besides: clang and its libFuzzer runtime.
RSA_FUZZ_PACKAGES=(clang libclang-rt-14-dev cmake make nettle-dev nlohmann-json3-dev libunistring-dev)
