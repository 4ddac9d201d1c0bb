#!/usr/bin/env bash
# Configures (once) and builds into BUILD_DIR (default build/). Extra arguments go to cmake.
# When no file the build reads has changed since the last build that passed, ninja is not even
# asked (its check of the globbed folders alone takes about 50 ms of every ./play).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/scripts/fresh.sh"
build="$mk_build_dir"
if [ $# -eq 0 ] && mk_built_since "${mk_build_inputs[@]}"; then exit 0; fi
if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
# Stamped as of the build's start: a file changed while it ran is seen next time.
touch "$mk_build_stamp.next"
ninja -C "$build" >&2
mv "$mk_build_stamp.next" "$mk_build_stamp"
