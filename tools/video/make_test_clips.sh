#!/bin/sh
# Makes the tiny clips that the video tests play: two seconds of a moving test card with a tone, in both
# of the game's video formats. Run from the repository's top.
set -eu
out=tests/desktop/clips
mkdir -p "$out"
card="testsrc=size=64x48:rate=10:duration=2"
tone="sine=frequency=440:sample_rate=48000:duration=2"
quiet="-hide_banner -loglevel error -y"

ffmpeg $quiet -f lavfi -i "$card" -f lavfi -i "$tone" -map 0:v -map 1:a \
    -c:v libx264 -preset veryslow -crf 40 -pix_fmt yuv420p -c:a aac -b:a 24k -ac 1 \
    -map_metadata -1 -fflags +bitexact "$out/card.mp4"
ffmpeg $quiet -f lavfi -i "$card" -f lavfi -i "$tone" -map 0:v -map 1:a \
    -c:v libvpx-vp9 -crf 50 -b:v 0 -c:a libopus -b:a 16k -ac 1 \
    -map_metadata -1 -fflags +bitexact "$out/card.webm"
ls -l "$out"
