#pragma once
// Model of an audio source. The engine keeps its play position in game time, so "is playing"
// is true only while the clip really plays (a one-shot stops by itself at its end). The desktop
// player mirrors this state onto real mixer channels.
#include <string>

#include "platform/clock.h"

namespace mk {

class SceneObject;

class AudioSource {
  public:
    enum class State { Stopped, Playing, Paused };

    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool music = false;  // follows the music volume; every other source the effects volume
    Ticks length = 0;    // clip length, filled in from the clip file at load

    void play();   // resumes a paused source; restarts one that is playing or stopped
    void pause();  // keeps the position
    void stop();
    bool is_playing() const { return state_ == State::Playing; }
    State state() const { return state_; }
    Ticks position() const { return position_; }
    // Bumped on every play from the start, so a frontend knows to restart its channel.
    unsigned serial() const { return serial_; }

    void advance(Ticks dt);  // engine: end of frame
    void bind(SceneObject* owner) { owner_ = owner; }

  private:
    void report(const char* action) const;

    SceneObject* owner_ = nullptr;
    State state_ = State::Stopped;
    Ticks position_ = 0;
    unsigned serial_ = 0;
};

}  // namespace mk
