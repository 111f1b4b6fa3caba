#!/bin/sh
# Measures the program's start under a virtual X server: once empty and once with the
# generated 100 000-line subtitle file of the benchmarks on the command line. Prints the
# time until the program waits for input (TAVIMOR_QUIT_WHEN_READY) and the peak memory.
# Then converts the same file to SubRip in a process of its own over the engine
# (convert_subrip) and with ffmpeg, and prints their times and peak memory. Build
# tavimor, bench_subtitle_file and convert_subrip first.
# Where smplayer is installed, the empty start is also timed side by side with smplayer's
# (medians of alternating runs): wall time until each program's main window is shown.
# Run from the top of the repository after a build into build/.
set -eu
build=${1:-build}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
mkdir -p "$work/config/tavimor"
# Not the first start, and the support window put away for this build: nothing waits for
# an answer.
printf '[Settings]\r\nFirstStart=0\r\nLanguageFile=english.slg\r\nLastTavimorVersion=%s\r\nLastTavimorVersionDontShow=1\r\n' \
    "$(sed -n 's/^TAVIMOR_BUILD_NUMBER:STRING=//p' "$build/CMakeCache.txt")" > "$work/config/tavimor/registry.ini"
"$build/bench_subtitle_file" --write_document="$work/large.txt"

peak_of() {
    sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$1"
}

measure() {
    label=$1
    shift
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" TAVIMOR_QUIT_WHEN_READY=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -v "$build/tavimor" "$@" \
        > "$work/out" 2>&1 || true
    ready=$(sed -n 's/^tavimor: ready for input after \([0-9]*\) ms$/\1/p' "$work/out")
    peak=$(peak_of "$work/out")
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
command -v xdotool > /dev/null || exit 0

# Run inside the virtual X server: starts a program, polls every 20 ms until its main
# window (its title starting with the given text) is shown, ends the program 0.3 s later
# and prints "<ms until shown> <peak KiB until then>"; a program that shows no such window
# within 30 s is ended and gives no figures.
cat > "$work/until-shown.sh" <<'INNER'
set -u
log=$1 title=$2
shift 2
start=$(date +%s%N)
/usr/bin/time -v "$@" > "$log" 2>&1 &
timer=$!
tries=0
window=
while ! window=$(xdotool search --onlyvisible --name "^$title" 2> /dev/null | head -n 1) || [ -z "$window" ]; do
    tries=$((tries + 1))
    if [ "$tries" -ge 1500 ]; then
        # Ends the program, the child of time.
        pkill -P "$timer"
        wait "$timer"
        exit 0
    fi
    sleep 0.02
done
shown=$(date +%s%N)
sleep 0.3
kill "$(xdotool getwindowpid "$window")"
wait "$timer" || true
echo "$(((shown - start) / 1000000)) $(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$log")"
INNER

shown() {
    HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/until-shown.sh" "$work/log" "$@"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Where subtitlecomposer is installed: the file opened in each program, in turn. Ours is
# the wall time of a start with the file until the program, ready for input, has ended;
# subtitlecomposer's the wall time until its window's title names the file.
if command -v subtitlecomposer > /dev/null; then
    : > "$work/ours.txt"
    : > "$work/composer.txt"
    shown "$work/large.txt" subtitlecomposer "$work/large.txt" > /dev/null
    i=0
    while [ "$i" -lt "$runs" ]; do
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" TAVIMOR_QUIT_WHEN_READY=1 \
            xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -f '%e' -o "$work/time" \
            "$build/tavimor" "$work/large.txt" > /dev/null 2>&1 || true
        awk '{ printf "%d\n", $1 * 1000 }' "$work/time" >> "$work/ours.txt"
        shown "$work/large.txt" subtitlecomposer "$work/large.txt" >> "$work/composer.txt"
        i=$((i + 1))
    done
    ours_ms=$(median < "$work/ours.txt")
    composer_ms=$(cut -d' ' -f1 "$work/composer.txt" | median)
    echo "the file opened (median of $runs): tavimor ${ours_ms} ms, subtitlecomposer ${composer_ms} ms;" \
        "ratio $(awk -v t="$ours_ms" -v s="$composer_ms" 'BEGIN { printf "%.2f", t / s }')"
fi
command -v smplayer > /dev/null || exit 0

: > "$work/tavimor.txt"
: > "$work/smplayer.txt"
# A first start of each writes its configuration (and the program its file types).
shown SMPlayer smplayer > /dev/null
shown Tavimor-Player "$build/tavimor" > /dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    shown Tavimor-Player "$build/tavimor" >> "$work/tavimor.txt"
    shown SMPlayer smplayer >> "$work/smplayer.txt"
    i=$((i + 1))
done
tavimor_ms=$(cut -d' ' -f1 "$work/tavimor.txt" | median)
tavimor_kib=$(cut -d' ' -f2 "$work/tavimor.txt" | median)
smplayer_ms=$(cut -d' ' -f1 "$work/smplayer.txt" | median)
smplayer_kib=$(cut -d' ' -f2 "$work/smplayer.txt" | median)
echo "window shown (median of $runs): tavimor ${tavimor_ms} ms, $((tavimor_kib / 1024)) MiB;" \
    "smplayer ${smplayer_ms} ms, $((smplayer_kib / 1024)) MiB"
awk -v t="$tavimor_ms" -v s="$smplayer_ms" -v tm="$tavimor_kib" -v sm="$smplayer_kib" \
    'BEGIN { printf "ratio to smplayer: time %.2f, memory %.2f\n", t / s, tm / sm }'
