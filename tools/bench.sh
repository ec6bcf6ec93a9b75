#!/bin/sh
# Runs the benchmarks on a virtual display of 1600 x 960, with Mesa's software rasteriser and no sound card,
# then lists each figure beside its target.
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
out="$build/bench.json"

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1600x960x24" \
    "$build/velmora-bench" --benchmark_out="$out" --benchmark_out_format=json "$@" 2>&1 | grep -v 'Library was built as DEBUG'
/usr/bin/python3 "$(dirname "$0")/bench_summary.py" "$out"
