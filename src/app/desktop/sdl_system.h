#pragma once
// SDL and its image, font and mixer libraries, for the lifetime of one desktop driver.
#include <string>

namespace mk {

class SdlSystem {
  public:
    // Offscreen: no display needed (offscreen or dummy video driver) and a dummy audio device.
    explicit SdlSystem(bool offscreen);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False when no audio device could be opened; the game then plays without sound.
    bool audio() const { return audio_; }
    const std::string& audio_error() const { return audio_error_; }
    bool fonts() const { return fonts_; }

    // The game's sounds are mono at this rate: a mono mix keeps each loaded sound at its own
    // size (a stereo mix would hold every sample twice) and plays them as they are.
    static constexpr int kMixRate = 44100;
    static constexpr int kMixChannels = 1;
    static constexpr int kChannels = 48;

  private:
    bool audio_ = false, fonts_ = false;
    std::string audio_error_;
};

}  // namespace mk
