#!/bin/sh
# Records a busy minute in a full club as the sound device would play it, through SDL's disk driver, and
# measures its loudness and true peak. The game mixes in 32-bit floats at 44.1 kHz, in stereo.
set -eu
# A third argument, --music-only, measures the music bed under the same mixer.
build=${1:-build}
seconds=${2:-60}
only=${3:-}
raw=$(mktemp --suffix=.f32)
trap 'rm -f "$raw"' EXIT

report=$(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" "$build/velmora-capture" --seconds "$seconds" $only 2>/dev/null)
echo "$report" | tail -n 1
start=$(echo "$report" | sed -n 's/^club from \([0-9.]*\) s$/\1/p')

# The club's part only, without the menu before it.
ffmpeg -hide_banner -nostats -f f32le -ar 44100 -ch_layout stereo -ss "$start" -i "$raw" -af ebur128=peak=true:framelog=verbose \
    -f null - 2>&1 | sed -n '/Summary:/,$p'
ffmpeg -hide_banner -nostats -f f32le -ar 44100 -ch_layout stereo -ss "$start" -i "$raw" -af astats=measure_perchannel=none \
    -f null - 2>&1 | grep -E 'Peak level dB|Number of samples' || true
/usr/bin/python3 - "$raw" "$start" <<'PYTHON'
import array, sys
samples = array.array("f")
with open(sys.argv[1], "rb") as file:
    samples.frombytes(file.read())
samples = samples[int(float(sys.argv[2]) * 44100) * 2:]
print(f"samples at or above full scale: {sum(1 for s in samples if abs(s) >= 1.0)} of {len(samples)}")
PYTHON
