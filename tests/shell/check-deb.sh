#!/usr/bin/env bash
# Builds the DEB package into a scratch folder and checks what it installs.
set -euo pipefail
build_dir="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/velor_*_amd64.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velor ./usr/share/applications/ru.velor.Velor.desktop \
            ./usr/share/metainfo/ru.velor.Velor.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/velor.png; do
  grep -q " $path\$" <<<"$contents" || { echo "missing in package: $path"; exit 1; }
done
if grep -q 'velor-webdriver' <<<"$contents"; then echo "the test build must not be packaged"; exit 1; fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libwebkit2gtk-4.1-0' <<<"$depends" || { echo "Depends lacks WebKitGTK: $depends"; exit 1; }
grep -q 'fonts-noto-core' <<<"$depends" || { echo "Depends lacks the fonts for runes and Devanagari: $depends"; exit 1; }
echo "package ok: $(basename "$deb")"
