#!/usr/bin/env bash
# Builds the web version (tools/web/build.sh) and prints its figures on two phone screens
# (bench/web/bench.mjs): the tables of the README's web section.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/web/deps.sh"
"$root/tools/web/build.sh"
exec node "$root/bench/web/phone_bench.mjs"
