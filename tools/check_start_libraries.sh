#!/bin/sh
# check_start_libraries.sh MODULE PROGRAM...: FFmpeg is loaded by the video module alone, when the first video
# starts. None of the programs may bring it in when it starts, directly or through another library; the module
# must, or the check would find nothing whatever the programs linked.
set -eu
ffmpeg='lib(avcodec|avformat|avutil|avfilter|avdevice|swscale|swresample)\.so'
module=$1
shift
libraries=$(ldd "$module")
echo "$libraries" | grep -Eq "$ffmpeg" || { echo "$module does not link FFmpeg"; exit 1; }
status=0
for program in "$@"; do
    libraries=$(ldd "$program")
    if echo "$libraries" | grep -E "$ffmpeg"; then
        echo "$program loads FFmpeg when it starts"
        status=1
    fi
done
[ "$status" = 0 ] && echo "$# programs start without FFmpeg"
exit "$status"
