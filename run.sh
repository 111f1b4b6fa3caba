#!/usr/bin/env bash
# Builds Tavimor (incrementally, into build/) and starts it with the given arguments.
# Relative file arguments are taken from the folder the script is started in.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
echo "Configuring the build in $here/build ..."
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
echo "Building the program (the first build takes a while) ..."
cmake --build "$here/build" --target tavimor
exec "$here/build/tavimor" "$@"
