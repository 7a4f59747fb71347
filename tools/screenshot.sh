#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes the README's pictures under a virtual X server: docs/screenshot.png,
# the window after Generate, the first key row picked, a text round trip and
# the numbers encrypted; and docs/explanation.png, the explanation pane open
# beside it for the key e = 7; and docs/attacks.png, the Attacks page after
# Factor n on that key, with the pane open.
# Then docs/class.png, the Class page hosting a class of three, and
# docs/realkeys.png, the Real keys page after a 2048-bit key and OAEP.
#   tools/screenshot.sh [window.png [explanation.png [attacks.png [scale [class.png [realkeys.png]]]]]]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
rsa_ensure_packages "${RSA_PACKAGES[@]}" xvfb xauth
window=${1:-docs/screenshot.png}
explanation=${2:-docs/explanation.png}
attacks=${3:-docs/attacks.png}
mkdir -p "$(dirname "$window")" "$(dirname "$explanation")" "$(dirname "$attacks")"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target rsa-screenshot
QT_SCALE_FACTOR=${4:-1} xvfb-run -a -s "-screen 0 2400x1600x24" \
  ./build/rsa-screenshot "$window" "$explanation" "$attacks"
echo "wrote $window, $explanation and $attacks"
# The Class page with three scripted members, and the Real keys page.
class=${5:-docs/class.png}
real=${6:-docs/realkeys.png}
cmake --build --preset default -j"$(nproc)" --target rsa-pagepictures rsa-demo rsa-demo-window
QT_SCALE_FACTOR=${4:-1} xvfb-run -a -s "-screen 0 2400x1600x24" \
  ./build/rsa-pagepictures ./build/rsa-demo "$class" "$real"
echo "wrote $class and $real"
