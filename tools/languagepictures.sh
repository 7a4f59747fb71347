#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pictures of every page in a language, without and with the pane, on the
# classroom's screens (1280 x 800 and 1920 x 1080) at 100% and at 200%, to
# look at whether its words fit: FOLDER/1280x800-100/1-keys.png and so on.
#   tools/languagepictures.sh [language [folder]]     (de, build/pictures-de)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
rsa_ensure_packages "${RSA_PACKAGES[@]}" xvfb xauth
language=${1:-de}
folder=${2:-build/pictures-$language}
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target rsa-languagepictures
for screen in 1280x800 1920x1080; do
  for scale in 1 2; do
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${screen}x24" \
      ./build/rsa-languagepictures "$language" "$folder/$screen-$((scale * 100))"
  done
done
echo "wrote $folder"
