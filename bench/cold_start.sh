#!/usr/bin/env bash
# Cold start in a window: from starting the game binary to its first presented frame (the run
# stops after one frame of game time, so its teardown is included), and the peak memory of it.
# Median time and largest peak of N runs. --first: every run a first launch (an empty cache
# folder: no rasters kept, no note of the renderer chosen before).
# Needs a display ($DISPLAY). Usage: bench/cold_start.sh [--first] [GAME] [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
first=0
if [ "${1:-}" = "--first" ]; then first=1; shift; fi
game="${1:-${BUILD_DIR:-$root/build}/makeup_kitchen}"
runs="${2:-9}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
times=()
peaks=()
for i in $(seq "$runs"); do
  cache="$tmp/cache"
  [ "$first" = 1 ] && cache="$tmp/cache$i"
  start=$(date +%s%N)
  XDG_CACHE_HOME="$cache" /usr/bin/time -f "%M" -o "$tmp/peak" \
    "$game" --data-dir "$tmp/data$((first * i))" --max-time 0.001 > /dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  peaks+=($(( $(tail -1 "$tmp/peak") / 1024 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
largest=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
kind="a later launch"
[ "$first" = 1 ] && kind="a first launch"
echo "cold start to the first present, in a window, $kind: median ${sorted[$((runs / 2))]} ms," \
  "peak ${largest} MB (runs: ${times[*]} ms; ${peaks[*]} MB)"
