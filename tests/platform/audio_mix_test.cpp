// The mix of the game's own sounds: whatever plays at once, no sample reaches full scale, and a
// sound alone is only turned down, never bent.
#include "platform/audio_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace mk {
namespace {

// The samples of one of the game's clips (16-bit mono, as the sound generator writes them).
const std::vector<std::int16_t>& clip(const std::string& name) {
    // Each file is read once. A map's entries stay where they are when others are added, so a
    // reference returned earlier remains good.
    static std::map<std::string, std::vector<std::int16_t>> cache;
    auto [it, fresh] = cache.try_emplace(name);
    // A clip that failed to load stays here as an empty one, and later calls return it without a
    // second failure.
    if (!fresh) return it->second;
    std::ifstream in(std::filesystem::path(MK_BUILD_CONTENT) / "sounds" / (name + ".wav"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_GT(bytes.size(), 44u) << "no clip " << name;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size before
    // its body. The walk stops when fewer than 8 bytes are left.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            // A size larger than the file is cut to the bytes that are there, then halved, as a
            // sample takes two.
            it->second.resize(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(it->second.data(), bytes.data() + at + 8, it->second.size() * 2);
            break;
        }
        // Chunk bodies are padded to an even length: one of 5 bytes moves the position on by 8 + 5
        // + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return it->second;
}

MixVoice voice(const std::string& name, bool loop = false, std::size_t offset = 0) {
    const auto& s = clip(name);
    return {.samples = s, .at = std::min(offset, s.size()), .loop = loop, .playing = true};
}

// The loudest sample of `seconds` of the mix.
int peak(Mixer& m, double seconds) {
    std::vector<std::int16_t> out(1024);
    int p = 0;
    // Whole blocks only: 4 s is 176400 samples, which makes 172 blocks of 1024.
    for (int n = static_cast<int>(seconds * 44100 / 1024); n > 0; --n) {
        m.mix(out);
        for (std::int16_t s : out) p = std::max(p, std::abs(static_cast<int>(s)));
    }
    return p;
}

TEST(AudioMix, TheLoudestMomentsOfTheGameNeverReachFullScale) {
    struct Moment {
        const char* what;
        std::vector<MixVoice> voices;
    };
    std::vector<Moment> moments = {
        {"the market: a tap, a chime and the music",
         {voice("button_click"), voice("sparkle"), voice("win_3"), voice("menu_music", true, 44100 * 3)}},
        {"stirring: the scrape, the mix and a milestone's flourish over the music",
         {voice("stir", true), voice("mix"), voice("win_5"), voice("sparkle"), voice("entry"),
          voice("menu_music", true, 44100 * 7)}},
        {"an oven's end: hum, ding, door and flourish",
         {voice("oven_hum"), voice("oven_ding"), voice("oven_open"), voice("win_1"), voice("sparkle")}},
    };
    Moment everything{"every clip of the game at once", {}};
    // Every voice here loops, so the short clips go on sounding through the whole 4 s instead of
    // dropping out.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(MK_BUILD_CONTENT) / "sounds"))
        if (e.path().extension() == ".wav")
            everything.voices.push_back(voice(e.path().stem().string(), true));
    // Guards against a nearly empty folder, with which the check would prove little.
    ASSERT_GT(everything.voices.size(), 40u);
    moments.push_back(std::move(everything));
    for (Moment& m : moments) {
        Mixer mixer;
        mixer.voices = m.voices;
        int p = peak(mixer, 4);
        EXPECT_LT(p, 32767) << m.what;
        EXPECT_LE(p, static_cast<int>(Mixer::kCeiling * 32767) + 1) << m.what;
        EXPECT_GT(p, 10000) << m.what << ": the mix went (nearly) silent";
        std::printf("%s: peak %d of 32767\n", m.what, p);
    }
}

TEST(AudioMix, ASoundAloneIsTurnedDownNotBent) {
    Mixer mixer;
    mixer.voices = {voice("win_2")};
    const auto& in = clip("win_2");
    // 100 samples more than the clip, to see silence after its end.
    std::vector<std::int16_t> out(in.size() + 100);
    mixer.mix(out);
    // Every 97th sample is compared with the input times one fixed factor, so any bending of the
    // loud parts would show; 1 is allowed for rounding.
    for (std::size_t i = 0; i < in.size(); i += 97)
        ASSERT_NEAR(out[i], in[i] * Mixer::kHeadroom * 32767 / 32768, 1) << "sample " << i;
    EXPECT_EQ(out.back(), 0);
    EXPECT_FALSE(mixer.voices[0].playing) << "a one-shot stops at its end";
}

TEST(AudioMix, PausedVoicesLevelsAndAPausedOutputAreQuiet) {
    Mixer mixer;
    mixer.voices = {voice("menu_music", true), voice("stir", true)};
    // One voice is silenced by pausing and the other by its gain, so the zero peak covers both.
    mixer.voices[0].paused = true;
    mixer.voices[1].gain = 0;
    EXPECT_EQ(peak(mixer, 0.5), 0);
    mixer.voices[1].gain = 0.5f;
    int half = peak(mixer, 0.5);
    EXPECT_GT(half, 0);
    mixer.paused = true;
    EXPECT_EQ(peak(mixer, 0.5), 0);
    mixer.paused = false;
    mixer.voices[1].gain = 1;
    EXPECT_GT(peak(mixer, 0.5), half);
    // A looping voice wraps round and plays on.
    EXPECT_TRUE(mixer.voices[1].playing);
}

}  // namespace
}  // namespace mk
