#!/usr/bin/env bash
# Draws the comparison sheet of stamp fonts, docs/stamp-fonts.png by default, through the
# stamps' own drawing code. Uses the build folder `build` (or $BUILD), configured already.
# Noto Sans CJK JP, one of the fonts compared, is unpacked from its Debian package into
# /tmp for the sheet alone when it is not installed, so the system's fonts stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
out=${1:-docs/stamp-fonts.png}

cmake --build "$build" --target stampsheet sheets
font_dirs=()
if ! fc-list | grep -q 'Noto Sans CJK JP'; then
  unpacked=/tmp/qev-stampsheet-fonts
  if [ ! -d "$unpacked/usr/share/fonts" ]; then
    mkdir -p "$unpacked"
    (cd "$unpacked" && apt-get download fonts-noto-cjk)
    dpkg-deb -x "$unpacked"/fonts-noto-cjk_*.deb "$unpacked"
  fi
  font_dirs=(--font-dir "$unpacked/usr/share/fonts")
fi
"$build/tools/stampsheet" "$out" "$build/bin/amapiconA0.bmp" "${font_dirs[@]}"
echo "written: $out"
