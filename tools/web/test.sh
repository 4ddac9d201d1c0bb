#!/usr/bin/env bash
# The web build's tests: installs and builds (tools/web/deps.sh, build.sh), then runs the engine
# and game tests on WebAssembly under node and the browser tests in headless Chromium. Where
# emscripten cannot be installed the whole step is skipped with a message (exit 0); where only
# the browser cannot, the browser tests are.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${WEB_BUILD_DIR:-$root/build-web}"
rc=0
"$root/tools/web/deps.sh" || rc=$?
case $rc in
    0) exclude=() ;;
    3) echo "web: SKIPPED: emscripten cannot be installed here, so the web build and its tests do not run" >&2
       exit 0 ;;
    4) echo "web: SKIPPED: the browser tests (no Chromium here)" >&2
       exclude=(-E '^web\.browser') ;;
    *) exit $rc ;;
esac
"$root/tools/web/build.sh" "$@"
ctest --test-dir "$out/cmake" --output-on-failure "${exclude[@]}"
