#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth/signal.h"

namespace soundgen {

// The bytes of a RIFF/WAVE file: PCM 16-bit, mono, kSampleRate. Samples are rounded and
// clamped to [-1, 1].
std::vector<std::uint8_t> encode_wav(const Signal& s);

// Writes encode_wav(s) to `path`; throws std::runtime_error naming the path on failure.
void write_wav(const std::filesystem::path& path, const Signal& s);

}  // namespace soundgen
