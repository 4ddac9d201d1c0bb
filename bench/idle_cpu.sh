#!/usr/bin/env bash
# CPU the game uses while it sits on the main menu in a window, as a share of one core.
# Needs a display ($DISPLAY); Linux (/proc). Usage: bench/idle_cpu.sh [GAME] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-${BUILD_DIR:-$root/build}/makeup_kitchen}"
seconds="${2:-10}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
printf 'until scene Splash 10\ntap-message Accept\nuntil scene MainMenu 20\nwait 100000\n' > "$data/menu.scenario"
"$game" --data-dir "$data" --scenario "$data/menu.scenario" > /dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 14  # the title, the consent and the loading bar are behind it: on the menu now
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
kill "$pid"; wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v hz="$hz" -v a="$s0" -v b="$s1" 'BEGIN { printf "idle CPU on the menu: %.1f%% of one core\n", 100 * t / hz / (b - a) }'
