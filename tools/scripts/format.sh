#!/usr/bin/env bash
# Formats every C++ source with the project's .clang-format; --check only reports the files that
# are not formatted (and fails), as CI does.
# Usage: tools/scripts/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
  "") clang-format -i "${files[@]}" ;;
  --check)
    bad=()
    for f in "${files[@]}"; do
      clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
    done
    if [ ${#bad[@]} -gt 0 ]; then
      printf 'not formatted (run tools/scripts/format.sh): %s\n' "${bad[@]}" >&2
      exit 1
    fi ;;
  *) echo "usage: tools/scripts/format.sh [--check]" >&2; exit 64 ;;
esac
