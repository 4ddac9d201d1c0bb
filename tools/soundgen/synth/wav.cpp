/*
 * Builds a whole WAV image in memory, a 44-byte header followed by one 16-bit value per sample,
 * and then writes it out in a single call. Multi-byte numbers are split by shifting, low byte
 * first, so the result does not depend on the byte order of the machine.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put_u16(out, v & 0xffff);
    put_u16(out, v >> 16);
}

// The reference to an array of five admits four-character literals; their terminating zero is not
// written.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const Signal& s) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlock = kChannels * kBits / 8;
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size()) * kBlock;

    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out the tag and this field itself, hence 36 rather than 44.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);  // size of the PCM format chunk
    put_u16(out, 1);   // PCM
    put_u16(out, kChannels);
    put_u32(out, kSampleRate);
    put_u32(out, kSampleRate * kBlock);
    put_u16(out, kBlock);
    put_u16(out, kBits);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (double x : s) {
        // Scaling by 32767 keeps both ends symmetric, so -1.0 becomes -32767 and -32768 does not
        // occur. 0.5 gives 16383.5, which lround takes away from zero to 16384.
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        put_u16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    return out;
}

void write_wav(const std::filesystem::path& path, const Signal& s) {
    const std::vector<std::uint8_t> bytes = encode_wav(s);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot open '" + path.string() + "' for writing");
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("failed writing '" + path.string() + "'");
}

}  // namespace soundgen
