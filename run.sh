#!/usr/bin/env bash
# Builds Tavimor (incrementally, into build/) and starts it with the given arguments.
# Relative file arguments are taken from the folder the script is started in.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target tavimor
exec "$here/build/tavimor" "$@"
