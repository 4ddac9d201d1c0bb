#include "platform/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace mk {

Mixer::Mixer(int sample_rate, int channels)
    : release_(static_cast<float>(1.0 / (kReleaseSeconds * sample_rate * std::max(1, channels)))) {}

void Mixer::mix(std::span<std::int16_t> out) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    if (paused) return;
    sum_.assign(out.size(), 0.0f);
    std::span<float> sum(sum_);
    for (MixVoice& v : voices) {
        if (!v.playing || v.paused || v.samples.empty()) continue;
        float g = v.gain * kHeadroom / 32768.0f;
        for (float& s : sum) {
            if (v.at >= v.samples.size()) {
                if (!v.loop) {
                    v.playing = false;
                    break;
                }
                v.at = 0;
            }
            s += static_cast<float>(v.samples[v.at++]) * g;
        }
        if (v.at >= v.samples.size() && !v.loop) v.playing = false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        float x = sum[i], mag = std::fabs(x);
        // The gain drops at once to what this sample needs and recovers slowly, so a peak is
        // held under the ceiling without the buzz of clipping each wave top.
        float need = mag > kCeiling ? kCeiling / mag : 1.0f;
        gain_ = need < gain_ ? need : std::min(need, gain_ + release_);
        out[i] = static_cast<std::int16_t>(std::lround(x * gain_ * 32767.0f));
    }
}

}  // namespace mk
