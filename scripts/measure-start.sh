#!/bin/sh
# Measures the program's start under a virtual X server: once empty and once with the
# generated 100 000-line subtitle file of the benchmarks on the command line. Prints the
# time until the program waits for input (TAVIMOR_QUIT_WHEN_READY) and the peak memory.
# Then converts the same file to SubRip in a process of its own over the engine
# (convert_subrip) and with ffmpeg, and prints their times and peak memory. Build
# tavimor, bench_subtitle_file and convert_subrip first.
# Run from the top of the repository after a build into build/.
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/tavimor"
# Not the first start, and the support window put away for this build: nothing waits for
# an answer.
printf '[Settings]\r\nFirstStart=0\r\nLanguageFile=english.slg\r\nLastTavimorVersion=%s\r\nLastTavimorVersionDontShow=1\r\n' \
    "$(sed -n 's/^TAVIMOR_BUILD_NUMBER:STRING=//p' "$build/CMakeCache.txt")" > "$work/config/tavimor/registry.ini"
"$build/bench_subtitle_file" --write_document="$work/large.txt"

measure() {
    label=$1
    shift
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" TAVIMOR_QUIT_WHEN_READY=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -v "$build/tavimor" "$@" \
        > "$work/out" 2>&1 || true
    ready=$(sed -n 's/^tavimor: ready for input after \([0-9]*\) ms$/\1/p' "$work/out")
    peak=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$work/out")
    echo "$label: ready for input after ${ready:-?} ms, peak memory $((${peak:-0} / 1024)) MiB"
}

measure "empty start"
measure "start with the file" "$work/large.txt"

size=$(stat -c %s "$work/large.txt")
XDG_RUNTIME_DIR="$work" /usr/bin/time -f '%e %M' -o "$work/time" "$build/convert_subrip" "$work/large.txt" "$work/large.srt"
read -r seconds peak < "$work/time"
echo "conversion to SubRip: $(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1000 }') ms, peak memory $((peak / 1024)) MiB," \
    "$(awk -v p="$peak" -v f="$size" 'BEGIN { printf "%.1f", p * 1024 / f }') times the file's $((size / 1024)) KiB"
if command -v ffmpeg > /dev/null; then
    /usr/bin/time -f '%e %M' -o "$work/time" ffmpeg -loglevel error -y -i "$work/large.txt" "$work/ffmpeg.srt" || true
    read -r ffmpegSeconds ffmpegPeak < "$work/time"
    echo "ffmpeg, the same file to SubRip: $(awk -v s="$ffmpegSeconds" 'BEGIN { printf "%d", s * 1000 }') ms," \
        "peak memory $((ffmpegPeak / 1024)) MiB; the conversion takes" \
        "$(awk -v a="$seconds" -v b="$ffmpegSeconds" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }') of its time"
fi
