#!/usr/bin/env bash
# Builds Tavimor and runs the whole test suite headless, then builds it once more under
# the sanitizers and runs the suite there too.
# Widget tests run offscreen; tests labelled x11 run under a virtual X server.
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
cmake --build build || exit 1

JOBS=$(nproc)
status=0
export QT_QPA_PLATFORM=offscreen

# The suite of one build tree: the headless tests, then those labelled x11 under a
# virtual X server, with the environment settings given after the tree.
run_suite() {
  local tree=$1
  shift
  ctest --test-dir "$tree" -LE x11 -j "$JOBS" --output-on-failure || status=1
  if ctest --test-dir "$tree" -N -L x11 | grep -q "Total Tests: [1-9]"; then
    env -u QT_QPA_PLATFORM "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
      ctest --test-dir "$tree" -L x11 --output-on-failure || status=1
  fi
}

run_suite build
if [ -x build/fuzz/run-fuzzers.sh ]; then
  build/fuzz/run-fuzzers.sh || status=1
fi

# The same suite once more in a second tree built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a finding ends the process and fails its test. Leaks
# inside system libraries are suppressed in scripts/lsan.supp, each with its reason. The
# tests under X check no leaks: the movie stack they load (GL driver, codecs, TLS)
# keeps allocations of its own whose libraries are often unloaded before the check, so
# no suppression can name them; the headless run checks our code for leaks.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIMOR_SANITIZE=ON || exit 1
cmake --build build-sanitize || exit 1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
run_suite build-sanitize ASAN_OPTIONS="detect_leaks=0"
exit $status
