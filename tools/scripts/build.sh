#!/usr/bin/env bash
# Configures (once) and builds into BUILD_DIR (default build/). Extra arguments go to cmake.
# When no file of the sources has changed since the last build that passed, ninja is not even
# asked (its check of the globbed folders alone takes about 50 ms of every ./play).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
stamp="$build/.built"
sources=("$root/CMakeLists.txt" "$root/cmake" "$root/src" "$root/content" "$root/tools" "$root/tests" "$root/bench")
if [ $# -eq 0 ] && [ -f "$build/build.ninja" ] && [ -f "$stamp" ] &&
  [ -z "$(find "${sources[@]}" -newer "$stamp" -print -quit 2> /dev/null)" ]; then
  exit 0
fi
if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
# Stamped as of the build's start: a file changed while it ran is seen next time.
touch "$stamp.next"
ninja -C "$build" >&2
mv "$stamp.next" "$stamp"
