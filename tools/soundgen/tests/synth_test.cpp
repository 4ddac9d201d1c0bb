// Tests of the sound generator's toolkit and of its self-check. The sounds themselves are
// verified by `soundgen --check` (registered as the soundgen_check test).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "check.h"
#include "sounds.h"
#include "synth/effects.h"
#include "synth/noise.h"
#include "synth/oscillator.h"
#include "synth/sequencer.h"
#include "synth/wav.h"

namespace soundgen {
namespace {

// Assembles the value low byte first on any host. The index is unchecked, so callers must make
// sure that at + 1 lies inside the buffer.
std::uint32_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return u16_at(b, at) | u16_at(b, at + 2) << 16;
}

std::int16_t s16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Passing through the unsigned 16-bit type keeps the bit pattern, so 0x8001 reads as -32767.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(u16_at(b, at)));
}

TEST(Wav, WritesMono16BitPcmHeaderAndClampedSamples) {
    // Six samples of two bytes make 12 data bytes. The last two inputs lie out of range and must
    // come out like 1.0 and -1.0.
    const std::vector<std::uint8_t> b = encode_wav({0.0, 1.0, -1.0, 0.5, 2.0, -3.0});
    // A wrong size has to stop the test here, because the reads below go up to byte 55.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32_at(b, 4), 36u + 12u);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16_at(b, 20), 1u);  // PCM
    EXPECT_EQ(u16_at(b, 22), 1u);  // mono
    EXPECT_EQ(u32_at(b, 24), 44100u);
    EXPECT_EQ(u32_at(b, 28), 44100u * 2);
    EXPECT_EQ(u16_at(b, 34), 16u);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32_at(b, 40), 12u);
    const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(s16_at(b, 44 + 2 * i), expected[i]) << "sample " << i;
}

TEST(Noise, IsTheSameStreamHoweverItIsDrawn) {
    // g++ 12 at -O2 once miscompiled an inlined seeding loop so that white_noise() drifted
    // from Noise; the files must not depend on how the toolkit was compiled.
    Noise direct(181);
    // Exact comparison is right here, since both paths must take the same integer steps from the
    // same seed.
    const Signal block = white_noise(64, 181);
    for (double x : block) EXPECT_EQ(x, direct.white());
    Noise other(182);
    // Neighbouring seeds must already differ in their first value, which depends on the seed being
    // scrambled.
    EXPECT_NE(block[0], other.white());
    for (double x : block) {
        EXPECT_GE(x, -1.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Sequencer, ParsesPitchesRestsChordsAndVelocities) {
    EXPECT_EQ(parse_pitch("A4"), 69);
    EXPECT_EQ(parse_pitch("C4"), 60);
    EXPECT_EQ(parse_pitch("F#5"), 78);
    EXPECT_EQ(parse_pitch("Bb3"), 58);
    EXPECT_DOUBLE_EQ(midi_to_hz(69), 440.0);
    EXPECT_NEAR(midi_to_hz(parse_pitch("C5")), 523.2511, 1e-3);

    const Part p = parse_part("C4/1 r/0.5 E4+G4/2@0.5", 0.8);
    // Stops before the indexing below could run past a shorter list. The rest adds no note, and
    // the chord adds two.
    ASSERT_EQ(p.notes.size(), 3u);
    EXPECT_DOUBLE_EQ(p.beats, 3.5);
    EXPECT_EQ(p.notes[0].midi, 60);
    EXPECT_DOUBLE_EQ(p.notes[0].velocity, 0.8);
    EXPECT_DOUBLE_EQ(p.notes[1].beat, 1.5);
    EXPECT_DOUBLE_EQ(p.notes[2].beat, 1.5);
    EXPECT_EQ(p.notes[2].midi, 67);
    EXPECT_DOUBLE_EQ(p.notes[2].velocity, 0.5);
    EXPECT_DOUBLE_EQ(p.notes[2].beats, 2.0);
    EXPECT_DOUBLE_EQ(parse_part("C4/1 r/3").beats, 4.0);  // trailing rests count
}

TEST(Sequencer, RejectsBadNotesNamingTheToken) {
    // The entries cover a missing length, a letter outside A to G, a length that is no number,
    // zero or negative, a velocity above 1, a missing octave, an empty chord piece and a two-digit
    // octave.
    for (const char* bad : {"C4", "H4/1", "C4/x", "C4/0", "C4/-1", "C4/1@2", "C#/1", "C4+/1", "C44/1"}) {
        try {
            // Valid notes on both sides show that the message picks out the faulty token wherever
            // it stands.
            parse_part(std::string("D4/1 ") + bad + " E4/1");
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(Loops, FoldWrapsTailsOntoTheStart) {
    const Signal folded = fold_loop({1, 2, 3, 4, 5, 6, 7}, 3);
    // Sample i lands on slot i % 3, so the seventh value wraps twice onto slot 0 and the sums are
    // 12, 7 and 9.
    EXPECT_EQ(folded, (Signal{1 + 4 + 7, 2 + 5, 3 + 6}));
    EXPECT_THROW(fold_loop({1.0}, 0), std::invalid_argument);
}

TEST(Loops, FoldedEchoOfAToneJoinsWithoutAStep) {
    // A note near the end of the loop whose echo rings past it: folded, the end must flow
    // into the start as smoothly as the note flows anywhere else.
    const std::size_t loop = samples_for(1.0);
    // The note runs from 0.8 s to 1.4 s. Without the extra second add_partial() would cut it at
    // the loop end and nothing of it would wrap.
    Signal s(loop + samples_for(1.0), 0.0);
    add_partial(s, samples_for(0.8), samples_for(0.6), 440.0, 0.5, 4.0);
    const Signal looped = fold_loop(echo(s, 0.15, 0.5, 0.5), loop);
    const double step = std::abs(looped.front() - looped.back());
    // A 440 Hz sine of amplitude 0.5 moves by at most about 0.031 per sample. The factor 3 leaves
    // room for overlapping echoes, giving a limit of about 0.094.
    const double max_tone_step = 2.0 * kPi * 440.0 / kSampleRate * 0.5 * 3.0;
    EXPECT_GT(std::abs(looped[100]), 1e-3);  // the tail really wrapped around
    EXPECT_LT(step, max_tone_step);
}

TEST(Loops, CrossfadeJoinsTheEndToTheStart) {
    Signal s(1500);
    // The squared index modulo 977 makes an irregular but repeatable signal, so a sample taken
    // from the wrong place is unlikely to match.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::sin(0.013 * static_cast<double>(i * i % 977));
    const Signal looped = crossfade_loop(s, 1000, 200);
    ASSERT_EQ(looped.size(), 1000u);
    EXPECT_DOUBLE_EQ(looped[0], s[1000]);  // continues where the last sample leads
    EXPECT_DOUBLE_EQ(looped[999], s[999]);
    EXPECT_DOUBLE_EQ(looped[500], s[500]);
    // A loop of 1400 plus a crossfade of 200 would need 1600 samples, more than the 1500 present.
    EXPECT_THROW(crossfade_loop(s, 1400, 200), std::invalid_argument);
}

TEST(SoundTable, NamesAreUniqueFileNamesAndFindable) {
    std::set<std::string_view> names;
    for (const SoundRecipe& r : sound_table()) {
        EXPECT_TRUE(names.insert(r.name).second) << "duplicate " << r.name;
        EXPECT_EQ(r.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos)
            << r.name;
        // Comparing addresses demands the table entry itself rather than an equal copy, so r has
        // to be a reference.
        EXPECT_EQ(find_sound(r.name), &r);
    }
    EXPECT_EQ(find_sound("no_such_sound"), nullptr);
}

TEST(SoundTable, RenderingIsDeterministicAndThreadSafe) {
    std::vector<const SoundRecipe*> recipes;
    for (const char* name : {"stir", "pour_water", "pour_powder", "sparkle", "oven_hum"}) {
        recipes.push_back(find_sound(name));
        // Stops on an unknown name before the null pointer can be dereferenced below.
        ASSERT_NE(recipes.back(), nullptr) << name;
    }
    const std::vector<Signal> parallel = make_sounds(recipes);
    // Renders each recipe again on its own and compares sample by sample, so state leaking between
    // renders would show. The results must also keep the order of the recipes.
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_EQ(parallel[i], make_sound(*recipes[i])) << recipes[i]->name;
    }
}

// Zero decay holds the level constant, and the phase of 0 makes the first sample 0. The end has no
// fade, so tests that need one add it themselves.
Signal tone(double seconds, double amp) {
    Signal s(samples_for(seconds), 0.0);
    add_partial(s, 0, s.size(), 440.0, amp, 0.0);
    return s;
}

TEST(Check, AcceptsAGoodOneShotAndLoop) {
    const SoundRecipe one_shot{"good", 0.5, false, nullptr};
    Signal s = tone(0.5, 1.0);
    fade_in(s, 0.002);
    fade_out(s, 0.02);
    // Normalising comes after the fades, so the level is set on the samples that are checked.
    normalize(s, kPeakDbfs);
    EXPECT_TRUE(check_sound(one_shot, s).empty());

    const SoundRecipe loop{"good_loop", 1.0, true, nullptr};
    Signal l = tone(1.0, 1.0);  // 440 whole cycles a second: seamless
    normalize(l, kPeakDbfs);
    EXPECT_TRUE(check_sound(loop, l).empty());
}

TEST(Check, ReportsEachFault) {
    const SoundRecipe one_shot{"x", 0.5, false, nullptr};
    const SoundRecipe loop{"x", 1.0, true, nullptr};
    // The signal is taken by value, so the fades and scaling work on the lambda's own copy.
    const auto finished = [](Signal s) {
        fade_in(s, 0.002);
        fade_out(s, 0.02);
        normalize(s, kPeakDbfs);
        return s;
    };
    struct Case {
        const char* fault;
        const SoundRecipe* recipe;
        Signal signal;
        const char* expect;
    };
    Signal clipped = tone(0.5, 3.0);
    // Clamping an amplitude of 3 leaves flat runs at full scale. This case skips normalize(),
    // which would rescale those flat tops.
    for (double& x : clipped) x = std::clamp(x, -1.0, 1.0);
    fade_in(clipped, 0.002);
    fade_out(clipped, 0.02);
    Signal abrupt = tone(0.5, 1.0);
    normalize(abrupt, kPeakDbfs);
    Signal late = finished(tone(0.5, 1.0));
    // Zeroing after finished() wipes out the fade-in as well, so the tone sets in at full level at
    // 0.1 s.
    for (std::size_t i = 0; i < samples_for(0.1); ++i) late[i] = 0.0;
    Signal dead_air = tone(0.5, 1.0);
    // By 0.2 s the tone has completed 88 whole cycles, so it stops at a zero crossing and the rest
    // is plain silence.
    for (std::size_t i = samples_for(0.2); i < dead_air.size(); ++i) dead_air[i] = 0.0;
    dead_air = finished(dead_air);
    Signal stepped = tone(1.0, 1.0);
    // The first half is raised by 0.3, so the signal ends near 0 and restarts at 0.3, a jump at
    // the loop point.
    for (std::size_t i = 0; i < stepped.size(); ++i)
        stepped[i] = 0.5 * stepped[i] + (i < stepped.size() / 2 ? 0.3 : 0.0);
    normalize(stepped, kPeakDbfs);
    Signal faded_loop = finished(tone(1.0, 1.0));
    // This fade spans 0.3 s, far more than the 0.02 s in finished(), so the level sinks well
    // before the loop restarts.
    fade_out(faded_loop, 0.3);

    // The last field is a fragment of the expected message, so rewording a message in
    // check_sound() can require a change here.
    const Case cases[] = {
        {"wrong length", &one_shot, finished(tone(0.4, 1.0)), "long, not"},
        {"silence", &one_shot, Signal(samples_for(0.5), 0.0), "silent"},
        {"clipping", &one_shot, clipped, "clips"},
        {"too quiet a peak", &one_shot,
         [&] {
             // Halving after normalising puts the peak about 6 dB below kPeakDbfs.
             Signal q = finished(tone(0.5, 1.0));
             scale(q, 0.5);
             return q;
         }(),
         "peaks at"},
        {"no fades", &one_shot, abrupt, "click"},
        {"leading silence", &one_shot, late, "starts late"},
        {"trailing silence", &one_shot, dead_air, "silent after"},
        {"step at the loop point", &loop, stepped, "loop point"},
        {"faded loop", &loop, faded_loop, "fades at the loop point"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = check_sound(*c.recipe, c.signal);
        bool found = false;
        // One faulty signal may cause several problems, so a match anywhere in the list is enough.
        for (const std::string& p : problems) found = found || p.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.fault << ": expected a problem mentioning '" << c.expect << "'";
    }
}

TEST(Check, FingerprintTellsSoundsApart) {
    const Fingerprint low = fingerprint(tone(0.5, 1.0));
    Signal high_tone(samples_for(0.5), 0.0);
    // 3520 Hz lies three octaves above the 440 Hz of tone(), with length and amplitude unchanged.
    add_partial(high_tone, 0, high_tone.size(), 3520.0, 1.0, 0.0);
    EXPECT_LT(distance(low, fingerprint(tone(0.5, 0.3))), 0.01);  // level alone is no difference
    EXPECT_GT(distance(low, fingerprint(high_tone)), kMinDistance);
    // The same pitch and level at twice the length must also count as a different sound.
    EXPECT_GT(distance(low, fingerprint(tone(1.0, 1.0))), kMinDistance);
}

}  // namespace
}  // namespace soundgen
