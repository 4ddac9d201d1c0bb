#pragma once
// SDL and its image, font and mixer libraries, for the lifetime of one desktop driver.
#include <atomic>
#include <string>
#include <thread>

namespace mk {

class SdlSystem {
  public:
    // Offscreen: no display needed (offscreen or dummy video driver) and a dummy audio device,
    // opened at once. In a window the audio device opens with start_audio().
    explicit SdlSystem(bool offscreen);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // Opens the audio device on a thread of its own while the first frames are drawn: opening
    // it can take 100 ms (SDL's ALSA driver, failing, waits for its device watcher, which looks
    // every 100 ms). Called once the window is up: SDL's hints must not change while another
    // thread reads them.
    void start_audio();
    enum class Audio { Opening, Open, Off };
    // Never waits: Opening until the device is open or has failed. Off: the game plays
    // without sound, for audio_error().
    Audio audio() const;
    const std::string& audio_error() const { return audio_error_; }
    bool fonts() const { return fonts_; }

    // The game's sounds are mono at this rate: a mono mix keeps each loaded sound at its own
    // size (a stereo mix would hold every sample twice) and plays them as they are.
    static constexpr int kMixRate = 44100;
    static constexpr int kMixChannels = 1;
    static constexpr int kChannels = 48;

  private:
    void open_audio();

    bool fonts_ = false;
    bool audio_open_ = false;  // written by the opening thread before audio_settled_
    std::string audio_error_;
    std::atomic<bool> audio_settled_ = false;
    std::thread audio_opener_;
};

}  // namespace mk
