#!/bin/sh
# Takes a picture of every screen into build/screens/ and lays each group out on a contact sheet beside it.
# The sheets need ImageMagick and the font below: tools/install_packages.sh screens installs both.
set -eu
build=${1:-build}
out="$build/screens"
font=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
command -v montage >/dev/null || { echo "$0: montage is missing; run tools/install_packages.sh screens" >&2; exit 1; }
[ -f "$font" ] || { echo "$0: $font is missing; run tools/install_packages.sh screens" >&2; exit 1; }
rm -rf "$out"
"$build/velmora-screens" --out "$out"
# Eight bits a channel, as the shots themselves have: ImageMagick would write sixteen. The sheets are laid out
# side by side.
pids=
for group in "$out"/*/; do
    name=$(basename "$group")
    montage "$group"*.png -tile 4x -geometry 560x336+6+6 -background '#140a24' -fill '#fff4e6' \
        -font "$font" -pointsize 16 -set label '%t' -depth 8 "$out/$name.png" &
    pids="$pids $!"
done
for pid in $pids; do wait "$pid"; done
for group in "$out"/*/; do echo "$out/$(basename "$group").png"; done
