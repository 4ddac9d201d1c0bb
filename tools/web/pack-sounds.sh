#!/usr/bin/env bash
# Compresses the synthesised WAV sounds for the web: each clip becomes Ogg Vorbis (which
# browsers play and SDL2_mixer decodes with its built-in stb_vorbis) beside a WAV that keeps only
# its 44-byte header, from which the engine reads the clip's length. Prints the sizes.
#   tools/web/pack-sounds.sh WAV_DIR OUT_DIR
set -euo pipefail
in="$1" out="$2"
quality="${WEB_OGG_QUALITY:-3}"
mkdir -p "$out"
shopt -s nullglob
wavs=("$in"/*.wav)
[ ${#wavs[@]} -gt 0 ] || { echo "web: no sounds in $in" >&2; exit 1; }
before=0 after=0
for wav in "${wavs[@]}"; do
    name="$(basename "$wav" .wav)"
    if [ "$(dd if="$wav" bs=1 skip=36 count=4 2>/dev/null)" != data ] ||
        [ "$(dd if="$wav" bs=1 skip=8 count=4 2>/dev/null)" != WAVE ]; then
        echo "web: $wav is not a plain 44-byte-header PCM WAV file" >&2
        exit 1
    fi
    if [ ! -f "$out/$name.ogg" ] || [ "$wav" -nt "$out/$name.ogg" ]; then
        oggenc -Q -q "$quality" -o "$out/$name.ogg.tmp" "$wav"
        mv "$out/$name.ogg.tmp" "$out/$name.ogg"
        head -c 44 "$wav" >"$out/$name.wav"
    fi
    before=$((before + $(stat -c %s "$wav")))
    after=$((after + $(stat -c %s "$out/$name.ogg") + 44))
done
# A clip that is no longer synthesised goes from the web data too.
for ogg in "$out"/*.ogg; do
    name="$(basename "$ogg" .ogg)"
    [ -f "$in/$name.wav" ] || rm -f "$ogg" "$out/$name.wav"
done
echo "web: sounds ${#wavs[@]} clips, $((before / 1024)) KiB as WAV, $((after / 1024)) KiB as Ogg Vorbis (q$quality)" >&2
