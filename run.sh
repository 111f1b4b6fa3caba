#!/usr/bin/env bash
# Builds Tavimor (incrementally, into build/) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tavimor
exec build/tavimor "$@"
