#!/usr/bin/env bash
# Builds SDL2, freetype, SDL2_ttf, SDL2_image and SDL2_mixer for the web from Debian's source
# packages into PREFIX (static, emscripten). Emscripten's own ports download at build time, which
# a machine without the internet cannot do. A stamp keeps the result: it is built once per
# build folder, and again only when this script changes.
#   tools/web/build-sdl.sh WORK_DIR   (the libraries go to WORK_DIR/prefix)
set -euo pipefail
work="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$work/prefix"
stamp="$prefix/.built-$(sha1sum "$0" | cut -c1-12)"
[ -f "$stamp" ] && exit 0

jobs="${WEB_JOBS:-$(($(nproc) > 6 ? 6 : $(nproc)))}"
src="$work/debian-src"
mkdir -p "$src"
packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype)
if ! ls "$src"/libsdl2-mixer_*.orig.tar.* >/dev/null 2>&1; then
    echo "web: fetching the SDL sources from Debian (apt-get source)" >&2
    (cd "$src" && apt-get source --download-only "${packages[@]}" >/dev/null 2>"$src/apt.log") || {
        echo "web: apt-get source failed (see $src/apt.log); is a deb-src entry configured?" >&2
        exit 1
    }
fi

started=$SECONDS
echo "web: first build in this folder: SDL2, freetype, SDL2_ttf, SDL2_image and SDL2_mixer for the" >&2
echo "web: web, from Debian's sources (about 6 minutes; once, kept in $prefix)" >&2
rm -rf "$work/unpacked" "$work/obj" "$prefix"
mkdir -p "$work/unpacked" "$work/obj" "$prefix"
for tarball in "$src"/*.orig.tar.*; do
    case "$tarball" in *.asc | *orig-*) continue ;; esac
    tar -xf "$tarball" -C "$work/unpacked"
done
dir_of() { find "$work/unpacked" -maxdepth 1 -type d -name "$1" | head -n 1; }

# Most of the time goes into CMake's checks, one emcc run each and one after the other: the
# libraries that do not need each other are configured and built side by side.
elapsed() { printf '%dm%02ds' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }
build() {  # NAME SOURCE_DIR CMAKE_ARGS...
    local name="$1" dir="$2"
    shift 2
    emcmake cmake -S "$dir" -B "$work/obj/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" "$@" >"$work/obj/$name.log" 2>&1 &&
        ninja -C "$work/obj/$name" -j"$jobs" install >>"$work/obj/$name.log" 2>&1 &&
        touch "$prefix/.done-$name" || {
        tail -n 30 "$work/obj/$name.log" >&2
        echo "web: building $name failed (log: $work/obj/$name.log)" >&2
        return 1
    }
    echo "web: $(elapsed) $name built ($(find "$prefix" -maxdepth 1 -name '.done-*' | wc -l) of 5)" >&2
}
# Every 30 s, where each library is: configuring (one emcc run for each of CMake's checks) or
# compiling, with ninja's count.
progress() {
    while sleep 30; do
        local line=""
        for log in "$work"/obj/*.log; do
            [ -f "$log" ] || continue
            local name step
            name="$(basename "$log" .log)"
            [ -f "$prefix/.done-$name" ] && continue
            step="$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)"
            line+=" $name ${step:-configuring},"
        done
        [ -n "$line" ] && echo "web: $(elapsed)${line%,}" >&2
    done
}
progress &
progress_pid=$!
trap 'kill $progress_pid 2>/dev/null' EXIT
together() {  # waits for the background builds; fails when one did
    local failed=0
    for pid in "$@"; do wait "$pid" || failed=1; done
    [ $failed -eq 0 ] || exit 1
}

build SDL2 "$(dir_of 'SDL2-2*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF &
sdl=$!
build freetype "$(dir_of 'freetype-*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
together $sdl $!

build SDL2_ttf "$(dir_of 'SDL2_ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" &
ttf=$!
# Only SVG is read (the sprites), and PNG written (screenshots): both are built in.
build SDL2_image "$(dir_of 'SDL2_image-*')" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON &
image=$!
# Sounds are Ogg Vorbis (stb_vorbis, built in) and WAV.
build SDL2_mixer "$(dir_of 'SDL2_mixer-*')" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF &
together $ttf $image $!

rm -rf "$work/unpacked" "$work/obj" "$prefix"/.done-*
touch "$stamp"
echo "web: $(elapsed) the SDL libraries for the web are built" >&2
