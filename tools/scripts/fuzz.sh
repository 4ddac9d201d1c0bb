#!/usr/bin/env bash
# The libFuzzer targets of tests/fuzz over a seed corpus of the game's own content: scenes, sprites,
# particle materials, scenarios and the settings file. Builds them with clang into build-fuzz/
# (FUZZ_BUILD_DIR to change), installing clang and its fuzzer runtime where they are missing.
#   tools/scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]    default 60 s, every target
# CI runs a few seconds of each. A crash stops with the input that caused it, kept in the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene sprite material scenario settings)
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

"$root/tools/scripts/deps.sh"
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
if [ ! -f "$build/build.ninja" ]; then
  CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja -DMK_FUZZ=ON -DMK_BUILD_TESTS=OFF \
    -DMK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" "${targets[@]/#/fuzz_}" >&2

seeds() {  # the game's own files of a kind, as the first inputs
  case $1 in
    scene) find "$root/content/scenes" "$root/tests/fixtures/content/scenes" -name '*.json' ;;
    sprite) find "$root/content/sprites" "$root/tests/fixtures/content/sprites" -name '*.svg' ;;
    material) find "$root/content/materials" "$root/tests/fixtures/content/materials" -name '*.json' ;;
    scenario) find "$root/content/autoplay" "$root/tests/scenarios" "$root/tools/screenshots" -name '*.scenario' ;;
    settings) find "$root/tools/screenshots" -name '*.settings' ;;
  esac
}
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t" seed="$build/seeds/$t"
  mkdir -p "$corpus" "$build/crashes"
  rm -rf "$seed" && mkdir -p "$seed"
  n=0; while read -r f; do cp "$f" "$seed/$n-$(basename "$f")"; n=$((n + 1)); done < <(seeds "$t")
  echo "fuzz_$t: $seconds s over $n seed files" >&2
  # Quiet unless it finds something; the scratch folders are the targets' own.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t-" "$corpus" "$seed" 2>"$build/fuzz_$t.log" ||
    { tail -40 "$build/fuzz_$t.log" >&2; echo "fuzz_$t: FAILED (input in $build/crashes/)" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units' "$build/fuzz_$t.log" | sed "s/^/fuzz_$t: /" >&2
done
