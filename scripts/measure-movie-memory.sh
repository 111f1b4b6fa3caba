#!/bin/sh
# Measures the memory of a running copy that opens one movie after another. Makes four
# short movies with ffmpeg (of SIZE, 320x240 unless given; the sound of two outlasts their
# picture), starts the built program with the first one under a virtual X server in a home
# of its own, then changes the movie CHANGES times (60 unless given) among the four by
# starting the program again with a movie's path: the hand-over to the running copy. Each
# change waits until the running copy has the movie open and then PAUSE seconds (1 unless
# given) more. Prints the resident memory (VmRSS), threads and open files of the running
# copy with the first movie open, after every 10 changes and after IDLE seconds (20 unless
# given) without a change.
# Run from the top of the repository after a build into build/ (or the folder given).
set -eu
build=${1:-build}
size=${SIZE:-320x240}
changes=${CHANGES:-60}
pause=${PAUSE:-1}
idle=${IDLE:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
mkdir -p "$work/config/tavimor" "$work/data" "$work/movies"
# Not the first start, and the support window put away for this build: nothing waits for
# an answer.
printf '[Settings]\r\nFirstStart=0\r\nLanguageFile=english.slg\r\nLastTavimorVersion=%s\r\nLastTavimorVersionDontShow=1\r\n' \
    "$(sed -n 's/^TAVIMOR_BUILD_NUMBER:STRING=//p' "$build/CMakeCache.txt")" > "$work/config/tavimor/registry.ini"

# make_movie NAME PICTURE-SECONDS SOUND-SECONDS RATE [ffmpeg output options]
make_movie() {
    name=$1 picture=$2 sound=$3 rate=$4
    shift 4
    ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=$size:rate=$rate:duration=$picture" \
        -f lavfi -i "sine=frequency=440:duration=$sound" "$@" "$work/movies/$name"
}
make_movie a.mp4 4 4 25 -c:v libx264 -pix_fmt yuv420p -c:a aac
make_movie b.mkv 3 5 24 -c:v libx264 -pix_fmt yuv420p -c:a aac
make_movie c.avi 4 4 30 -c:v mpeg4 -q:v 5 -c:a libmp3lame
make_movie d.mp4 2 4 25 -c:v libx264 -pix_fmt yuv420p -c:a aac

cat > "$work/inner.sh" <<'INNER'
set -eu
build=$1 work=$2 changes=$3 pause=$4 idle=$5
set -- "$work"/movies/*
count=$#
"$build/tavimor" "$1" > "$work/program.log" 2>&1 &
program=$!

# Waits until the running copy has the movie open, then `pause` seconds more.
settle() {
    tries=0
    until ls -l "/proc/$program/fd" 2> /dev/null | grep -qF -- "$1"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 200 ]; then
            echo "the running copy did not open $1" >&2
            break
        fi
        sleep 0.05
    done
    sleep "$pause"
}

report() {
    rss=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$program/status")
    threads=$(sed -n 's/^Threads:[[:space:]]*\([0-9]*\)$/\1/p' "/proc/$program/status")
    files=$(ls "/proc/$program/fd" | wc -l)
    printf '%-22s %5d MiB  %3d threads  %3d open files\n' "$1:" $((rss / 1024)) "$threads" "$files"
}

settle "$1"
report "first movie"
i=1
while [ "$i" -le "$changes" ]; do
    shift_by=$((i % count))
    movie=$(eval "echo \"\${$((shift_by + 1))}\"")
    "$build/tavimor" "$movie" > /dev/null 2>&1 || echo "change $i: the start did not hand over" >&2
    settle "$movie"
    [ $((i % 10)) -ne 0 ] || report "after $i changes"
    i=$((i + 1))
done
sleep "$idle"
report "after $idle s idle"
kill "$program"
{ wait "$program"; } 2> /dev/null || true
INNER

echo "$changes changes among four ${size} movies, the running copy's memory:"
env -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work" xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh "$work/inner.sh" "$build" "$work" "$changes" "$pause" "$idle"
