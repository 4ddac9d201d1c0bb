#pragma once
// Sound through SDL_mixer's output, mixed by our own Mixer (headroom and a limiter, so nothing
// ever clips): SDL_mixer decodes the clips and hands us the device's buffer. The engine's audio
// sources are the truth; every frame the mirror brings the mixer's voices ("channels") in line
// with them: a new play serial (re)starts the clip, a pause pauses the voice, play after a pause
// resumes it where it stopped, stop halts it, and a source whose object is gone (a scene load)
// has its voice halted. Surviving objects keep their voice, so the menu music plays on across
// scene loads. Each voice's gain is its source's volume times the music or effects level.
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/sdl_util.h"
#include "platform/audio_mix.h"
#include "platform/engine.h"

namespace mk {

class AudioMirror {
  public:
    // Does nothing until started: the audio device may still be opening.
    AudioMirror() = default;
    ~AudioMirror();
    AudioMirror(const AudioMirror&) = delete;
    AudioMirror& operator=(const AudioMirror&) = delete;

    // Once the audio device is open: from the next sync on, what the sources play is heard
    // (a source that started before plays from its start).
    void start();
    bool started() const { return enabled_; }
    void sync(Engine& engine);
    // The app went to the background (or the window was minimised) and came back.
    void suspend();
    void resume();

    // The mixer voice playing this object's source, or -1.
    int channel_of(const SceneObject& object) const;
    // That voice as the mixer sees it (for tests), or null.
    const MixVoice* voice(int channel) const;
    bool silent() const { return !enabled_ || mixer_.paused; }

  private:
    struct Track {
        const SceneObject* object = nullptr;
        int channel = -1;
        unsigned serial = 0;
        AudioSource::State state = AudioSource::State::Stopped;
        float volume = -1;
    };
    Mix_Chunk* chunk(Engine& engine, const std::string& clip);
    void start(Engine& engine, int key, Track& track, const AudioSource& source);
    bool owns(int key, const Track& track) const;
    int free_channel();
    void release(int key, Track& track);
    void pause_voice(int channel, bool paused);
    static void fill(void* self, Uint8* stream, int bytes);

    bool enabled_ = false;
    bool suspended_ = false;
    Mixer mixer_;
    std::mutex voices_mutex_;  // the audio thread mixes the voices while we change them
    // By load order: unique for the run, so an object that reuses a freed address is never
    // mistaken for the one that went.
    std::map<int, Track> tracks_;
    std::vector<int> owner_;  // channel -> key of its track, -1 when free
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace mk
