#include "app/desktop/audio_mirror.h"

#include <algorithm>
#include <cmath>

namespace mk {

AudioMirror::~AudioMirror() {
    if (!enabled_) return;
    for (auto& [key, track] : tracks_)
        if (owns(key, track)) Mix_HaltChannel(track.channel);
}

Mix_Chunk* AudioMirror::chunk(Engine& engine, const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    if (failed_.contains(clip)) return nullptr;
    // The engine checked the clip at load; a file that still will not play is reported once.
    auto file = engine.resources().sound_file(clip);
    if (!file) {
        failed_.insert(clip);
        engine.warn("missing sound clip '" + clip + "'");
        return nullptr;
    }
    // The web build keeps each clip compressed beside a WAV that holds only the header the
    // engine reads the clip's length from.
    std::filesystem::path play = *file;
    if (std::error_code ec;
        std::filesystem::is_regular_file(std::filesystem::path(play).replace_extension(".ogg"), ec))
        play.replace_extension(".ogg");
    ChunkPtr c(Mix_LoadWAV(play.string().c_str()));
    if (!c) {
        failed_.insert(clip);
        engine.warn("cannot play sound clip '" + clip + "' (" + play.string() + "): " + Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(clip, std::move(c)).first->second.get();
}

bool AudioMirror::owns(int key, const Track& track) const {
    return track.channel >= 0 && track.channel < static_cast<int>(owner_.size()) &&
           owner_[track.channel] == key;
}

int AudioMirror::free_channel() {
    int count = Mix_AllocateChannels(-1);
    owner_.resize(static_cast<std::size_t>(count), -1);
    for (int c = 0; c < count; ++c)
        if (owner_[c] < 0) return c;
    // A channel whose one-shot has ended may be taken over.
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    if (count >= 256) return -1;
    Mix_AllocateChannels(count + 16);
    owner_.resize(static_cast<std::size_t>(count + 16), -1);
    return count;
}

void AudioMirror::release(int key, Track& track) {
    if (owns(key, track)) {
        Mix_HaltChannel(track.channel);
        owner_[track.channel] = -1;
    }
    track.channel = -1;
}

void AudioMirror::start(Engine& engine, int key, Track& track, const AudioSource& source) {
    release(key, track);
    Mix_Chunk* c = chunk(engine, source.clip);
    if (!c) return;
    int channel = free_channel();
    if (channel < 0) return;
    if (owner_[channel] >= 0) {
        if (auto it = tracks_.find(owner_[channel]); it != tracks_.end()) it->second.channel = -1;
    }
    Mix_HaltChannel(channel);
    track.volume = -1;
    if (Mix_PlayChannel(channel, c, source.loop ? -1 : 0) < 0) {
        engine.warn("cannot play sound clip '" + source.clip + "': " + Mix_GetError());
        return;
    }
    owner_[channel] = key;
    track.channel = channel;
}

void AudioMirror::sync(Engine& engine) {
    if (!enabled_) return;
    std::set<int> seen;
    for (const auto& owned : engine.objects()) {
        const SceneObject& o = *owned;
        if (!o.audio) continue;
        const AudioSource& source = *o.audio;
        int key = o.load_order();
        seen.insert(key);
        auto [it, fresh] = tracks_.try_emplace(key);
        Track& track = it->second;
        track.object = &o;
        using State = AudioSource::State;
        State state = source.state();
        if (source.serial() != track.serial) {
            track.serial = source.serial();
            if (state != State::Stopped)
                start(engine, key, track, source);
            else
                release(key, track);
            if (owns(key, track) && state == State::Paused)
                Mix_Pause(track.channel);  // played and paused at once
        } else if (state != track.state && owns(key, track)) {
            if (state == State::Stopped)
                release(key, track);
            else if (state == State::Paused)
                Mix_Pause(track.channel);
            else if (!suspended_)
                Mix_Resume(track.channel);
        }
        track.state = state;
        if (owns(key, track)) {
            int volume =
                static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
            if (volume != track.volume) Mix_Volume(track.channel, volume);
            track.volume = volume;
        }
    }
    // Sources that went with their scene.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        release(it->first, it->second);
        it = tracks_.erase(it);
    }
}

void AudioMirror::suspend() {
    if (!enabled_ || suspended_) return;
    suspended_ = true;
    Mix_Pause(-1);
}

void AudioMirror::resume() {
    if (!enabled_ || !suspended_) return;
    suspended_ = false;
    Mix_Resume(-1);
    // Sources the game itself paused stay paused.
    for (auto& [key, track] : tracks_)
        if (owns(key, track) && track.state == AudioSource::State::Paused) Mix_Pause(track.channel);
}

int AudioMirror::channel_of(const SceneObject& object) const {
    auto it = tracks_.find(object.load_order());
    if (it == tracks_.end() || it->second.object != &object || !owns(it->first, it->second)) return -1;
    return it->second.channel;
}

}  // namespace mk
