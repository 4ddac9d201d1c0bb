#pragma once
// Mixing every sound that plays into one output without ever clipping. The game's sounds are
// each mastered near full scale, so two at once would overflow: voices are summed with
// headroom, then a peak limiter (instant attack, slow release) holds the sum under a ceiling
// below full scale, whatever plays at once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mk {

// The two volumes of the settings: music, and everything else.
struct MixLevels {
    float music = 1;
    float effects = 1;
};

struct MixVoice {
    std::span<const std::int16_t> samples;  // interleaved, in the output's layout
    std::size_t at = 0;                     // the next sample
    bool loop = false;
    bool playing = false;  // false once a one-shot has ended, or before it starts
    bool paused = false;
    float gain = 1;  // the source's volume times its level
};

class Mixer {
  public:
    static constexpr float kHeadroom = 0.6f;  // each voice's share of full scale
    static constexpr float kCeiling = 0.9f;   // the limiter never lets a sample above this
    static constexpr double kReleaseSeconds = 0.08;

    explicit Mixer(int sample_rate = 44100, int channels = 1);

    std::vector<MixVoice> voices;
    bool paused = false;  // the whole output (the app in the background)

    // Fills `out` with the next samples of every playing voice.
    void mix(std::span<std::int16_t> out);

  private:
    std::vector<float> sum_;
    float gain_ = 1;     // the limiter's gain now
    float release_ = 0;  // its recovery a sample
};

}  // namespace mk
