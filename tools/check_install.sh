#!/bin/sh
# Installs the game into a new prefix, moves the prefix, and plays it there for a few seconds with no display
# and no sound card: it must find its assets beside its binary and end cleanly when asked to. Its video
# module must be found from the moved binary's folder too, and play.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" > /dev/null
mv "$scratch/first" "$scratch/moved"
for file in bin/velmora share/velmora/art share/velmora/audio share/velmora/texts \
            share/applications/velmora.desktop share/icons/hicolor/scalable/apps/velmora.svg; do
    [ -e "$scratch/moved/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The video module, in the game's own folder of libraries, with every library that it needs at hand.
module=$(find "$scratch/moved/lib" -path '*/velmora/velmora-video.so')
[ -n "$module" ] || { echo "not installed: the video module"; exit 1; }
# A test program in the moved prefix's bin finds it from there, as the game does, and plays both formats.
cp "$build/desktop_tests" "$scratch/moved/bin/"
"$scratch/moved/bin/desktop_tests" --gtest_brief=1 \
    --gtest_filter=VideoTest.PlaysBothFormatsWithTheirSoundToTheEnd > "$scratch/video" 2>&1 &&
    grep -q 'PASSED.*1 test' "$scratch/video" || {
    echo "the installed video module plays nothing:"
    cat "$scratch/video"
    exit 1
}
rm "$scratch/moved/bin/desktop_tests"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" \
    "$scratch/moved/bin/velmora" --window 800x480 --data "$scratch/data" 2> "$scratch/errors" &
game=$!
sleep 3
kill -TERM "$game"
status=0
wait "$game" || status=$?
if [ "$status" != 0 ] || [ -s "$scratch/errors" ]; then
    echo "the installed game ended with $status:"
    cat "$scratch/errors"
    exit 1
fi
echo "the installed game ran from $scratch/moved and closed cleanly"
