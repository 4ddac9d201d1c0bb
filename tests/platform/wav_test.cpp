// A sound clip's length from its WAV header: chunk sizes are the file's word, never trusted.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/fixture.h"
#include "platform/resources.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

std::string le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string chunk(const std::string& id, std::uint32_t size, const std::string& body) {
    return id + le32(size) + body;
}
// 16 bytes of PCM format: mono, 8000 Hz, 16 bits (16000 bytes a second).
const std::string kFmt =
    chunk("fmt ", 16, std::string("\1\0\1\0", 4) + le32(8000) + le32(16000) + std::string("\2\0\20\0", 4));
std::string wav(const std::string& chunks) {
    return "RIFF" + le32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

TEST(Wav, TheLengthComesFromTheHeaderAndABrokenOneIsNoWav) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;  // negative: not a WAV
    };
    const Case cases[] = {
        {"plain", wav(kFmt + chunk("data", 32000, "")), 2},
        {"another chunk first, odd-sized",
         wav(chunk("LIST", 3, std::string("abc\0", 4)) + kFmt + chunk("data", 8000, "")), 0.5},
        {"header only (the web build's)", wav(kFmt + chunk("data", 160000, "")), 10},
        // The header is read 4 KB first, then up to 64 KB: chunks across either edge.
        {"samples after 4 KB",
         wav(chunk("LIST", 5000, std::string(5000, 'x')) + kFmt + chunk("data", 8000, "")), 0.5},
        {"a format across 4 KB",
         wav(chunk("LIST", 4060, std::string(4060, 'x')) + kFmt + chunk("data", 8000, "")), 0.5},
        {"samples after 64 KB",
         wav(chunk("LIST", 70000, std::string(70000, 'x')) + kFmt + chunk("data", 8000, "")), -1},
        {"no format before the samples", wav(chunk("data", 100, "")), -1},
        {"a format cut short", wav(chunk("fmt ", 16, "\1\0\1\0")), -1},
        {"a format that says it is small", wav(chunk("fmt ", 4, "\1\0\1\0") + chunk("data", 100, "")), -1},
        {"a chunk size past the end", wav(chunk("LIST", 0xFFFFFFFF, "") + kFmt + chunk("data", 100, "")), -1},
        {"cut in a chunk's size", wav(kFmt + "da"), -1},
        {"not RIFF", std::string("RIFX") + le32(4) + "WAVE", -1},
        {"empty", "", -1},
    };
    const fs::path file = test::own_temp("wav_test.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        std::string why;
        auto seconds = wav_seconds(file, why);
        if (c.seconds < 0) {
            EXPECT_FALSE(seconds);
            EXPECT_EQ(why, "is not a PCM WAV file");
        } else {
            ASSERT_TRUE(seconds);
            EXPECT_DOUBLE_EQ(*seconds, c.seconds);
        }
    }
    fs::remove(file);
}

// Out of file handles (ulimit -n), the clip is not called broken: the error says why it cannot be read.
#if GTEST_HAS_DEATH_TEST
TEST(Wav, AFileThatCannotBeOpenedSaysWhy) {
    const fs::path file = test::own_temp("wav_test_limit.wav");
    std::ofstream(file, std::ios::binary) << wav(kFmt + chunk("data", 32000, ""));
    auto read_with_no_handles_left = [&] {
        rlimit saved{}, none{};
        ::getrlimit(RLIMIT_NOFILE, &saved);
        none.rlim_cur = 3;  // standard input, output and error only
        none.rlim_max = saved.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &none);
        std::string why;
        bool read = wav_seconds(file, why).has_value();
        ::setrlimit(RLIMIT_NOFILE, &saved);  // the sanitizers' own checks need handles too
        std::fprintf(stderr, "%s\n", why.c_str());
        std::_Exit(read ? 1 : 0);
    };
    EXPECT_EXIT(read_with_no_handles_left(), testing::ExitedWithCode(0),
                "cannot be opened: Too many open files");
    std::string why;
    EXPECT_FALSE(wav_seconds(file.string() + ".missing", why));
    EXPECT_EQ(why, "cannot be opened: No such file or directory");
    fs::remove(file);
}
#endif

}  // namespace
}  // namespace mk
