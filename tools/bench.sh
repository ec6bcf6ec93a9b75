#!/bin/sh
# Runs the benchmarks on a virtual display of 1600 x 960, with Mesa's software rasteriser and no sound card,
# then lists each figure beside its target. Arguments after the build folder go to the benchmark program.
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
run() {
    out=$1 filter=$2
    shift 2
    xvfb-run -a -s "-screen 0 1600x960x24" "$build/velmora-bench" --benchmark_out="$out" \
        --benchmark_out_format=json --benchmark_filter="$filter" "$@" 2>&1 | grep -v 'Library was built as DEBUG'
}
# The launch starts SDL's video afresh in a window, so it runs apart from the frames drawn without one.
run "$build/bench-frames.json" '^(ClubFrame|ClubFrameDrawn|PanelOpens|SomeoneArrives|GameSaves|GameSavesOnASlowDisk)' "$@"
run "$build/bench-launch.json" '^(LaunchToFirstFrame|ProgramLoads)' "$@"
/usr/bin/python3 "$(dirname "$0")/bench_summary.py" "$build/bench-frames.json" "$build/bench-launch.json"
