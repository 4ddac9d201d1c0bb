#!/usr/bin/env bash
# No display: the windowed player says so and exits (it must not play on unseen in SDL's offscreen
# driver); --offscreen asks for exactly that and plays.
#   no_display.sh GAME WORK_DIR
set -u
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@"; }

no_display "$game" --data-dir "$work/data" --max-time 1 2>"$work/err"
code=$?
[ "$code" = 1 ] || fail "windowed without a display: exit code $code, expected 1: $(cat "$work/err")"
grep -q 'no display.*--headless.*--offscreen' "$work/err" || fail "the message does not say what to do: $(cat "$work/err")"

no_display "$game" --offscreen --data-dir "$work/data" --max-time 1 2>"$work/err" ||
    fail "--offscreen without a display: exit code $?: $(cat "$work/err")"
echo "ok"
