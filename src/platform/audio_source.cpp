/*
 * Tracks whether a sound is playing and how far it has got, driven by the ticks given to advance,
 * and reports each request to the trace.
 */
#include "platform/audio_source.h"

#include "platform/engine.h"

namespace mk {

void AudioSource::report(const char* action) const {
    if (owner_)
        owner_->engine().trace().event("sound",
                                       {{"obj", Trace::str(owner_->name())}, {"action", Trace::str(action)}});
}

void AudioSource::play() {
    if (state_ == State::Paused) {
        state_ = State::Playing;  // resumes where it stopped
    } else {
        state_ = State::Playing;
        position_ = 0;
        // Changes only on a fresh start, so a resume keeps its number.
        ++serial_;
    }
    report("play");
}

void AudioSource::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
    report("pause");
}

void AudioSource::stop() {
    state_ = State::Stopped;
    position_ = 0;
    report("stop");
}

void AudioSource::advance(Ticks dt) {
    if (state_ != State::Playing) return;
    position_ += dt;
    // Without a known length the sound plays on until stopped.
    if (length <= 0) return;
    if (loop) {
        // Keeps the overshoot: position 130 of 100 becomes 30.
        position_ %= length;
    } else if (position_ >= length) {
        // A one-shot ends by itself; nothing asked for it, so nothing is reported.
        state_ = State::Stopped;
        position_ = 0;
    }
}

}  // namespace mk
