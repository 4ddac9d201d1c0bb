#!/usr/bin/env bash
# Runs the recipe scenarios and compares their traces with tests/golden/ (the first difference
# is printed with its line). After an intended change, --update re-writes the golden files from
# the runs; review them with git diff before committing.
# Usage: tools/scripts/golden.sh [--update]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
case "${1:-}" in
  "") ;;
  --update) export MK_GOLDEN_UPDATE=1 ;;
  *) echo "usage: tools/scripts/golden.sh [--update]" >&2; exit 64 ;;
esac
"$root/tools/scripts/build.sh"
ctest --test-dir "${BUILD_DIR:-$root/build}" -L golden --output-on-failure
if [ -n "${MK_GOLDEN_UPDATE:-}" ]; then git -C "$root" status --short tests/golden; fi
