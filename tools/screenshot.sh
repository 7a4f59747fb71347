#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes docs/screenshot.png: the window after Generate, the first key row
# picked, a text round trip and the numbers encrypted, under a virtual X server.
#   tools/screenshot.sh [output.png] [scale]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
rsa_ensure_packages "${RSA_PACKAGES[@]}" xvfb xauth
output=${1:-docs/screenshot.png}
mkdir -p "$(dirname "$output")"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target rsa-screenshot
QT_SCALE_FACTOR=${2:-1} xvfb-run -a -s "-screen 0 1600x1200x24" ./build/rsa-screenshot "$output"
echo "wrote $output"
