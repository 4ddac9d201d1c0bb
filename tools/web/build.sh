#!/usr/bin/env bash
# Builds the web version into WEB_BUILD_DIR (default build-web/): the SDL libraries for the web
# (once), the sounds (synthesised on the host, then compressed), the game and the tests. The
# page is in WEB_BUILD_DIR/site. Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${WEB_BUILD_DIR:-$root/build-web}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
jobs="${WEB_JOBS:-$(($(nproc) > 6 ? 6 : $(nproc)))}"
# Emscripten's optimiser needs acorn, which Debian installs among its shared node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs:/usr/lib/nodejs"

"$root/tools/web/build-sdl.sh" "$out/sdl"

# The sound generator runs on the host.
if [ ! -f "$out/host/build.ninja" ]; then
    cmake -S "$root/tools/soundgen" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK_BUILD_TESTS=OFF >/dev/null
fi
ninja -C "$out/host" -j"$jobs" sounds >/dev/null
"$root/tools/web/pack-sounds.sh" "$out/host/content/sounds" "$out/sounds"

if [ ! -f "$out/cmake/build.ninja" ] || [ $# -gt 0 ]; then
    echo "web: configuring the game for the web" >&2
    # (emcmake prints its whole cmake line: into the log with the rest.)
    emcmake cmake -S "$root/src/app/web" -B "$out/cmake" -G Ninja -DMK_SDL_PREFIX="$out/sdl/prefix" \
        -DMK_WEB_SOUNDS="$out/sounds" -DMK_HOST_CONTENT="$out/host/content" -DMK_SITE_DIR="$out/site" "$@" \
        >"$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; exit 1; }
fi
echo "web: compiling the game and its tests to WebAssembly" >&2
ninja -C "$out/cmake" -j"$jobs" >&2
