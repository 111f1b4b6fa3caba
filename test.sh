#!/usr/bin/env bash
# Builds Tavimor and runs the whole test suite, in phases, and ends with a summary of the
# phases and which of them failed:
#   start      building the program alone brings its data, and the built program starts
#   headless   the tests without an X server (widgets offscreen), through ctest (one
#              process per test) and each test program once more as one process with its
#              tests in a shuffled order
#   X          the tests labelled x11 under a virtual X server, the same two ways
#   fuzz       each fuzz target for a few seconds (needs clang)
#   sanitizer  a second tree built with AddressSanitizer and UndefinedBehaviorSanitizer,
#              its headless and X tests through ctest
set -uo pipefail
cd "$(dirname "$0")"

JOBS=$(nproc)
XVFB=(xvfb-run -a -s "-screen 0 1280x1024x24")
export QT_QPA_PLATFORM=offscreen
phases=()
failed=()
# The tests that failed, one line each, named again in the summary, so that the end of a
# long log says which they were.
failed_tests=$(mktemp)
trap 'rm -f "$failed_tests"' EXIT

# pass NAME / fail NAME: the outcome of a phase for the summary.
pass() { phases+=("$1: passed"); }
fail() { phases+=("$1: FAILED"); failed+=("$1"); }
summary() {
  echo
  echo "== Summary =="
  printf '  %s\n' "${phases[@]}"
  if [ ${#failed[@]} -eq 0 ]; then
    echo "All phases passed."
    exit 0
  fi
  echo "Failed: ${failed[*]}"
  if [ -s "$failed_tests" ]; then
    echo "Failed tests:"
    sed 's/^/  /' "$failed_tests"
  fi
  exit 1
}
phase() { echo; echo "== $1 =="; }

phase build
if ! { scripts/install-deps.sh &&
       cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build; }; then
  fail build
  summary
fi
pass build

# A fresh clone's ./run.sh builds the target tavimor alone: that must copy every language
# file and help page beside it. Then the program starts in a home of its own and ends by
# itself once it waits for input.
start_check() {
  local commands f home ok=0
  commands=$(ninja -C build -t commands tavimor) || return 1
  for f in resources/language/* resources/doc/*; do
    if ! grep -qF -- "$PWD/build/${f#resources/}" <<<"$commands"; then
      echo "building tavimor alone does not bring ${f#resources/}"
      ok=1
    fi
  done
  # Not its first start, and the support window put away for this build.
  home=$(mktemp -d)
  mkdir -p "$home/config/tavimor"
  printf '[Settings]\r\nFirstStart=0\r\nLanguageFile=english.slg\r\nLastTavimorVersion=%s\r\nLastTavimorVersionDontShow=1\r\n' \
    "$(sed -n 's/^TAVIMOR_BUILD_NUMBER:STRING=//p' build/CMakeCache.txt)" >"$home/config/tavimor/registry.ini"
  if ! env -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" \
       TAVIMOR_QUIT_WHEN_READY=1 timeout 120 "${XVFB[@]}" build/tavimor 2>"$home/err"; then
    echo "the program did not start and end cleanly:"
    cat "$home/err"
    ok=1
  elif ! grep -q "^tavimor: ready for input after" "$home/err"; then
    echo "the program ended without becoming ready:"
    cat "$home/err"
    ok=1
  fi
  rm -rf "$home"
  return $ok
}

# Runs each test program of a tree once as one process with its tests shuffled and prints
# the output of those that fail. The test programs are the tree's tests_* executables; the
# headless ones run side by side, those named *_x11 (which="x11") one after the other,
# each under a virtual X server of its own, as ctest runs their tests one at a time.
run_programs_whole() {
  local tree=$1 which=$2 logs ok=0 program at_once=$JOBS
  [ "$which" = x11 ] && at_once=1
  logs=$(mktemp -d)
  local programs=()
  for program in "$tree"/tests_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    case "$program" in
      *_x11) [ "$which" = x11 ] && programs+=("$program") ;;
      *) [ "$which" = headless ] && programs+=("$program") ;;
    esac
  done
  for program in "${programs[@]}"; do
    (
      name=$(basename "$program")
      if [ "$which" = x11 ]; then
        env -u QT_QPA_PLATFORM timeout 1800 "${XVFB[@]}" "$program" --gtest_shuffle >"$logs/$name.log" 2>&1
      else
        timeout 1800 "$program" --gtest_shuffle >"$logs/$name.log" 2>&1
      fi
      echo $? >"$logs/$name.rc"
    ) &
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n; done
  done
  wait
  for program in "${programs[@]}"; do
    local name
    name=$(basename "$program")
    if [ "$(cat "$logs/$name.rc")" = 0 ]; then
      echo "$name as one process: passed"
    else
      echo "$name as one process: FAILED"
      tail -80 "$logs/$name.log"
      if grep -q '^\[  FAILED  \] .* ms)$' "$logs/$name.log"; then
        sed -n 's/^\[  FAILED  \] \(.*\) ([0-9]* ms)$/\1/p' "$logs/$name.log" | sort -u | sed "s|^|$name as one process: |" >>"$failed_tests"
      else
        echo "$name as one process: ended with status $(cat "$logs/$name.rc")" >>"$failed_tests"
      fi
      ok=1
    fi
  done
  rm -rf "$logs"
  return $ok
}

# The headless tests of a tree through ctest, one process per test (the fuzz smoke run has
# a phase of its own).
run_headless() {
  ctest --test-dir "$1" -LE "x11|fuzz" -j "$JOBS" --output-on-failure || ctest_failed "$1"
}

# Notes the tests that the last ctest run of a tree failed; fails itself.
ctest_failed() {
  local list="$1/Testing/Temporary/LastTestsFailed.log"
  if [ -s "$list" ]; then
    sed "s|^[0-9]*:|$1: |" "$list" >>"$failed_tests"
  else
    echo "$1: ctest failed" >>"$failed_tests"
  fi
  return 1
}

# The tests labelled x11 of a tree through ctest under a virtual X server, with the
# environment settings given after the tree.
run_x11() {
  local tree=$1
  shift
  ctest --test-dir "$tree" -N -L x11 | grep -q "Total Tests: [1-9]" || return 0
  env -u QT_QPA_PLATFORM "$@" "${XVFB[@]}" ctest --test-dir "$tree" -L x11 --output-on-failure || ctest_failed "$tree"
}

phase start
if start_check; then pass start; else fail start; fi

phase headless
headless_ok=0
run_headless build || headless_ok=1
run_programs_whole build headless || headless_ok=1
if [ $headless_ok = 0 ]; then pass headless; else fail headless; fi

phase X
x_ok=0
run_x11 build || x_ok=1
run_programs_whole build x11 || x_ok=1
if [ $x_ok = 0 ]; then pass X; else fail X; fi

phase fuzz
if [ -e build/fuzz/run-fuzzers.sh ]; then
  if build/fuzz/run-fuzzers.sh; then pass fuzz; else fail fuzz; fi
else
  echo "no clang++: the fuzz targets are not built"
  phases+=("fuzz: skipped (no clang++)")
fi

# The same suite once more in a second tree built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a finding ends the process and fails its test. Leaks
# inside system libraries are suppressed in scripts/lsan.supp, each with its reason. The
# tests under X check no leaks: the movie stack they load (GL driver, codecs, TLS)
# keeps allocations of its own whose libraries are often unloaded before the check, so
# no suppression can name them; the headless run checks our code for leaks.
phase sanitizer
sanitizer_ok=0
if cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIMOR_SANITIZE=ON &&
   cmake --build build-sanitize; then
  (
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export ASAN_OPTIONS="detect_leaks=1"
    ok=0
    run_headless build-sanitize || ok=1
    run_x11 build-sanitize ASAN_OPTIONS="detect_leaks=0" || ok=1
    exit $ok
  ) || sanitizer_ok=1
else
  sanitizer_ok=1
fi
if [ $sanitizer_ok = 0 ]; then pass sanitizer; else fail sanitizer; fi

summary
