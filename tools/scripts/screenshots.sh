#!/usr/bin/env bash
# Retakes the README's screenshots with the game's own `shot`, drawing offscreen.
# Usage: tools/scripts/screenshots.sh [NAME...]   (default: every tools/screenshots/*.scenario)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/scripts/build.sh"
game="${BUILD_DIR:-$root/build}/makeup_kitchen"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$root"/tools/screenshots/*.scenario; do names+=("$(basename "$f" .scenario)"); done
fi
shots="$(mktemp -d)"
for name in "${names[@]}"; do
  data="$(mktemp -d)"
  # A scenario may start from a given store: tools/screenshots/NAME.settings
  [ -f "$root/tools/screenshots/$name.settings" ] && cp "$root/tools/screenshots/$name.settings" "$data/settings.txt"
  # ... and from a given first scene: tools/screenshots/NAME.scene
  scene=(); [ -f "$root/tools/screenshots/$name.scene" ] && scene=(--scene "$(cat "$root/tools/screenshots/$name.scene")")
  "$game" --offscreen --seed 7 --data-dir "$data" "${scene[@]}" --scenario "$root/tools/screenshots/$name.scenario" \
    --screenshot-dir "$shots"
  rm -rf "$data"
done
# Phone-sized copies keep the repository small.
for f in "$shots"/*.png; do
  if command -v convert >/dev/null; then convert "$f" -resize 360x640 "$root/docs/screenshots/$(basename "$f")"
  else cp "$f" "$root/docs/screenshots/"; fi
done
rm -rf "$shots"
