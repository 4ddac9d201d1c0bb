#!/usr/bin/env bash
# Cold start in a window: from starting the game binary to its first presented frame (the time
# noted by bench/first_present.cpp, preloaded), to its last one (a first launch holds a picture
# while the title's pictures are made: its title is up by the last present of its one frame of
# game time), and to the end of the process (the run stops after
# one frame of game time, so its teardown is included); the peak memory of it. Medians and the
# largest peak of N runs. --first: every run a first launch (an empty cache folder: no rasters
# kept, no note of the renderer chosen before).
# Runs are half a second apart: an X server that has no client left resets itself (Xvfb does it in
# about 30 ms), and a launch right after the last one's exit would wait for that. On a desktop the
# server has other clients and never resets.
# Needs a display ($DISPLAY). Usage: bench/cold_start.sh [--first] [GAME] [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
first=0
if [ "${1:-}" = "--first" ]; then first=1; shift; fi
game="${1:-${BUILD_DIR:-$root/build}/makeup_kitchen}"
runs="${2:-9}"
probe="$(dirname "$game")/bench/libmk_first_present.so"
if [ ! -f "$probe" ]; then
  echo "cold_start.sh: no $probe (build the mk_first_present target)" >&2
  exit 1
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
presents=()
lasts=()
times=()
peaks=()
for i in $(seq "$runs"); do
  cache="$tmp/cache"
  [ "$first" = 1 ] && cache="$tmp/cache$i"
  [ "$i" -gt 1 ] && sleep 0.5
  rm -f "$tmp/present"
  start=$(date +%s%N)
  XDG_CACHE_HOME="$cache" MK_FIRST_PRESENT_FILE="$tmp/present" LD_PRELOAD="$probe" \
    /usr/bin/time -f "%M" -o "$tmp/peak" \
    "$game" --data-dir "$tmp/data$((first * i))" --max-time 0.001 > /dev/null 2>&1
  end=$(date +%s%N)
  [ -s "$tmp/present" ] || { echo "cold_start.sh: run $i presented nothing" >&2; exit 1; }
  presents+=($(( ($(sed -n 1p "$tmp/present") - start) / 1000000 )))
  lasts+=($(( ($(sed -n 2p "$tmp/present") - start) / 1000000 )))
  times+=($(( (end - start) / 1000000 )))
  peaks+=($(( $(tail -1 "$tmp/peak") / 1024 )))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( $# / 2 + 1 ))p"; }
largest=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)
kind="a later launch"
[ "$first" = 1 ] && kind="a first launch"
echo "cold start in a window, $kind: first present median $(median "${presents[@]}") ms," \
  "the last present $(median "${lasts[@]}") ms, to the exit $(median "${times[@]}") ms," \
  "peak ${largest} MB (runs: ${presents[*]} ms; ${lasts[*]} ms; ${times[*]} ms; ${peaks[*]} MB)"
