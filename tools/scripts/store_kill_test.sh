#!/usr/bin/env bash
# Kills a process that rewrites the settings store as fast as it can, at random moments, and checks
# after every kill that the store left behind is whole: no torn file, no lost key, the lock released.
#   tools/scripts/store_kill_test.sh [KILLS]     KILLS defaults to 1000
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ninja -C "$build" mk_tests >&2
MK_STORE_KILLS="${1:-1000}" "$build/tests/mk_tests" --gtest_filter=SettingsStoreTest.SurvivesKillAtAnyMoment \
  | grep -E "store kill test|PASSED|FAILED|Failure|seed|round"
