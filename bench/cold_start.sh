#!/usr/bin/env bash
# Cold start in a window: from starting the game binary to its first presented frame (the run
# stops after one frame of game time, so its teardown is included). Median of N runs.
# Needs a display ($DISPLAY). Usage: bench/cold_start.sh [GAME] [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-${BUILD_DIR:-$root/build}/makeup_kitchen}"
runs="${2:-9}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$game" --data-dir "$data" --max-time 0.001 > /dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "cold start to the first present, in a window: median ${sorted[$((runs / 2))]} ms (runs: ${times[*]})"
