#pragma once
// Sound through SDL_mixer. The engine's audio sources are the truth; every frame the mirror
// brings the mixer channels in line with them: a new play serial (re)starts the clip, a pause
// pauses the channel, play after a pause resumes it where it stopped, stop halts it, and a
// source whose object is gone (a scene load) has its channel halted. Surviving objects keep
// their channel, so the menu music plays on across scene loads.
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/sdl_util.h"
#include "platform/engine.h"

namespace mk {

class AudioMirror {
  public:
    // `enabled` is false when no audio device is open: the mirror then does nothing.
    explicit AudioMirror(bool enabled) : enabled_(enabled) {}
    ~AudioMirror();
    AudioMirror(const AudioMirror&) = delete;
    AudioMirror& operator=(const AudioMirror&) = delete;

    void sync(Engine& engine);
    // The app went to the background (or the window was minimised) and came back.
    void suspend();
    void resume();

    // The mixer channel playing this object's source, or -1.
    int channel_of(const SceneObject& object) const;

  private:
    struct Track {
        const SceneObject* object = nullptr;
        int channel = -1;
        unsigned serial = 0;
        AudioSource::State state = AudioSource::State::Stopped;
        int volume = -1;
    };
    Mix_Chunk* chunk(Engine& engine, const std::string& clip);
    void start(Engine& engine, int key, Track& track, const AudioSource& source);
    bool owns(int key, const Track& track) const;
    int free_channel();
    void release(int key, Track& track);

    bool enabled_;
    bool suspended_ = false;
    // By load order: unique for the run, so an object that reuses a freed address is never
    // mistaken for the one that went.
    std::map<int, Track> tracks_;
    std::vector<int> owner_;  // channel -> key of its track, -1 when free
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace mk
