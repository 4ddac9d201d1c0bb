#!/usr/bin/env bash
# Peak memory (resident) over the built-in player's run, drawn offscreen at 1080x1920, from a
# fresh install and an empty raster cache. Linux (/proc). Usage: bench/peak_memory.sh [GAME]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-${BUILD_DIR:-$root/build}/makeup_kitchen}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
XDG_CACHE_HOME="$tmp/cache" "$game" --offscreen --data-dir "$tmp/data" --autoplay --seed 4 > /dev/null 2>&1 &
pid=$!
peak=0
while kill -0 "$pid" 2> /dev/null; do
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
  sleep 0.2
done
wait "$pid" || true
echo "peak memory over an autoplay, drawn: $((peak / 1024)) MB"
