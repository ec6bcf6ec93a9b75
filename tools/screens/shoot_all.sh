#!/bin/sh
# Takes a picture of every screen into build/screens/ and lays each group out on a contact sheet beside it.
set -eu
build=${1:-build}
out="$build/screens"
rm -rf "$out"
"$build/velmora-screens" --out "$out"
for group in "$out"/*/; do
    name=$(basename "$group")
    montage "$group"*.png -tile 4x -geometry 560x336+6+6 -background '#140a24' -fill '#fff4e6' \
        -pointsize 16 -set label '%t' "$out/$name.png"
    echo "$out/$name.png"
done
