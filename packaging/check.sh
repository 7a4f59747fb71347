#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the installation and the Debian package: builds rsa-demo and
# rsa-demo-window in the default build (build/, which ./test has built just
# before, so nothing is compiled twice), installs them into a temporary prefix, validates the menu entry and the AppStream
# metadata there, makes the .deb with CPack and looks inside it.
# Exits non-zero as soon as a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source tools/deps.sh
rsa_ensure_packages "${RSA_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev file

build=$root/build
app_id=io.github.rsademo.RsaDemo
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

fail() {
  echo "check.sh: $*" >&2
  exit 1
}

echo "== build rsa-demo and rsa-demo-window in build/"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target rsa-demo rsa-demo-window

echo "== install into a temporary prefix"
cmake --install "$build" --prefix "$stage" >/dev/null
for file in \
  bin/rsa-demo \
  libexec/rsa-demo/rsa-demo-window \
  share/applications/rsa-demo.desktop \
  share/icons/hicolor/scalable/apps/rsa-demo.svg \
  share/metainfo/$app_id.metainfo.xml; do
  [ -f "$stage/$file" ] || fail "not installed: $file"
done
[ -x "$stage/bin/rsa-demo" ] || fail "bin/rsa-demo is not executable"
[ -x "$stage/libexec/rsa-demo/rsa-demo-window" ] || fail "the window program is not executable"
# The command line loads no Qt; the installed rsa-demo finds its window program.
if ldd "$stage/bin/rsa-demo" | grep -q libQt; then fail "bin/rsa-demo links Qt"; fi
"$stage/bin/rsa-demo" --version >/dev/null || fail "bin/rsa-demo --version failed"
help=$(QT_QPA_PLATFORM=offscreen "$stage/bin/rsa-demo" worksheet --help) ||
  fail "bin/rsa-demo worksheet --help failed"
[[ $help == "Usage: rsa-demo worksheet"* ]] ||
  fail "bin/rsa-demo does not run libexec/rsa-demo/rsa-demo-window"

echo "== desktop-file-validate"
desktop-file-validate "$stage/share/applications/rsa-demo.desktop"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$stage/share/metainfo/$app_id.metainfo.xml"
# The tree check also matches the launchable against the installed desktop file.
appstreamcli validate-tree --no-net "$stage"

echo "== cpack -G DEB"
rm -f "$build"/rsa-demo_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
debs=("$build"/rsa-demo_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no rsa-demo_*.deb"

echo "== dpkg-deb -I $(basename "$deb")"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *fonts-freefont-ttf* ]] || fail "Depends lacks fonts-freefont-ttf: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt 6 runtime (dpkg-shlibdeps): $depends"
contents=$(dpkg-deb -c "$deb")
for file in \
  ./usr/bin/rsa-demo \
  ./usr/libexec/rsa-demo/rsa-demo-window \
  ./usr/share/applications/rsa-demo.desktop \
  ./usr/share/icons/hicolor/scalable/apps/rsa-demo.svg \
  ./usr/share/metainfo/$app_id.metainfo.xml; do
  grep -q " $file\$" <<<"$contents" || fail "not in the package: $file"
done

echo "== packaging checks passed: $deb"
