#!/usr/bin/env bash
# The monkey soak under the address and undefined-behaviour sanitizers: random seeded pointer input in
# every scene (a second finger, points that are not finite), then the blush-on must still be made.
#   tools/scripts/soak.sh [MINUTES] [mk_soak options]     MINUTES defaults to 10
# It builds mk_soak into build-asan/ (SOAK_BUILD_DIR to change) and prints the events it sent.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
minutes="${1:-10}"
[ $# -gt 0 ] && shift
build="${SOAK_BUILD_DIR:-$root/build-asan}"
"$root/tools/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DMK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DMK_BUILD_BENCH=OFF >/dev/null
fi
ninja -C "$build" mk_soak >&2
exec "$build/mk_soak" --seconds "$((minutes * 60))" "$@"
