#!/usr/bin/env bash
# `./play --headless --autoplay` as a whole (package check, build check, the run), after one
# run that builds and stamps. Median of N runs. Usage: bench/headless_run.sh [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-9}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$root/play" --headless --data-dir "$tmp/warm" --autoplay --seed 4 > /dev/null 2>&1 || true
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$root/play" --headless --data-dir "$tmp/$i" --autoplay --seed 4 > /dev/null 2>&1 || true
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "./play --headless --autoplay as a whole: median ${sorted[$((runs / 2))]} ms (runs: ${times[*]})"
