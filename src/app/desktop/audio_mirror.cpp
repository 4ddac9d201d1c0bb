/*
 * Plays the scene's audio sources by mirroring their state into the voices of a software mixer.
 * sync() compares each source with the track it kept from the last call, then starts, stops,
 * pauses or sets the gain of its voice. SDL_mixer loads the clips and calls fill() for output on
 * the audio thread, so the voices are changed under voices_mutex_. A voice belongs to the key in
 * owner_, and a track may use its channel only while that key is its own.
 */
#include "app/desktop/audio_mirror.h"

#include <algorithm>
#include <cmath>

namespace mk {

void AudioMirror::start() {
    if (enabled_) return;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Our mixer adds 16-bit samples; SDL_mixer converts every clip to the device's format.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        SDL_Log("sound off: the audio device does not take 16-bit samples");
        return;
    }
    mixer_ = Mixer(rate, channels);
    // Carries over a suspend() that came before the start. The mixer must be ready before the hook
    // is set, because fill() may run from then on.
    mixer_.paused = suspended_;
    enabled_ = true;
    Mix_HookMusic(&AudioMirror::fill, this);
}

AudioMirror::~AudioMirror() {
    if (!enabled_) return;
    // Unhooked before the members are destroyed, since the callback holds a bare pointer to this
    // object.
    Mix_HookMusic(nullptr, nullptr);
}

void AudioMirror::fill(void* self, Uint8* stream, int bytes) {
    auto* mirror = static_cast<AudioMirror*>(self);
    std::lock_guard lock(mirror->voices_mutex_);
    // The length comes in bytes and a sample takes two: 4096 bytes are 2048 samples, counted over
    // all output channels.
    mirror->mixer_.mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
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

// owner_ decides: a channel number kept in a track proves nothing once another key holds that
// voice.
bool AudioMirror::owns(int key, const Track& track) const {
    return track.channel >= 0 && track.channel < static_cast<int>(owner_.size()) &&
           owner_[track.channel] == key;
}

int AudioMirror::free_channel() {
    int count = static_cast<int>(owner_.size());
    for (int c = 0; c < count; ++c)
        if (owner_[c] < 0) return c;
    std::lock_guard lock(voices_mutex_);
    // A voice whose one-shot has ended may be taken over.
    for (int c = 0; c < count; ++c)
        if (!mixer_.voices[c].playing) return c;
    // Grows by 16 voices up to 256; past that the new sound is dropped. It happens under the lock
    // because resizing may move the voices while fill() reads them.
    if (count >= 256) return -1;
    mixer_.voices.resize(static_cast<std::size_t>(count + 16));
    owner_.resize(static_cast<std::size_t>(count + 16), -1);
    return count;
}

void AudioMirror::release(int key, Track& track) {
    if (owns(key, track)) {
        std::lock_guard lock(voices_mutex_);
        mixer_.voices[track.channel].playing = false;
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
    // The voice was taken from a source whose one-shot had ended, so that source's track must
    // forget the channel.
    if (owner_[channel] >= 0) {
        if (auto it = tracks_.find(owner_[channel]); it != tracks_.end()) it->second.channel = -1;
    }
    // No real volume is negative, so the next comparison in sync() fails and the gain gets
    // written, even when it is 0.
    track.volume = -1;
    {
        std::lock_guard lock(voices_mutex_);
        mixer_.voices[channel] = {.samples = {reinterpret_cast<const std::int16_t*>(c->abuf), c->alen / 2},
                                  .loop = source.loop,
                                  .playing = true,
                                  .gain = 0};  // set by the sync that follows
    }
    owner_[channel] = key;
    track.channel = channel;
}

void AudioMirror::pause_voice(int channel, bool paused) {
    std::lock_guard lock(voices_mutex_);
    mixer_.voices[channel].paused = paused;
}

void AudioMirror::sync(Engine& engine) {
    if (!enabled_) return;
    const MixLevels& levels = engine.mix_levels();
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
        // A changed serial restarts the voice even if the state looks the same, as when a playing
        // source is played again between two calls.
        if (source.serial() != track.serial) {
            track.serial = source.serial();
            if (state != State::Stopped)
                start(engine, key, track, source);
            else
                release(key, track);
            if (owns(key, track) && state == State::Paused)
                pause_voice(track.channel, true);  // played and paused at once
        } else if (state != track.state && owns(key, track)) {
            if (state == State::Stopped)
                release(key, track);
            else
                pause_voice(track.channel, state == State::Paused);
        }
        track.state = state;
        if (owns(key, track)) {
            // Both factors are held to 0..1 and multiplied: a source at 0.8 with its level at 0.5
            // gives a gain of 0.4.
            float volume = std::clamp(source.volume, 0.0f, 1.0f) *
                           std::clamp(source.music ? levels.music : levels.effects, 0.0f, 1.0f);
            if (volume != track.volume) {
                std::lock_guard lock(voices_mutex_);
                mixer_.voices[track.channel].gain = volume;
            }
            track.volume = volume;
        }
    }
    // Sources that went with their scene.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        // Released before the erase: otherwise a loop would play on, with its voice owned by a key
        // that has no track.
        release(it->first, it->second);
        it = tracks_.erase(it);
    }
}

void AudioMirror::suspend() {
    if (suspended_) return;
    // Noted even while sound is off, so that start() can pick it up.
    suspended_ = true;
    if (!enabled_) return;
    std::lock_guard lock(voices_mutex_);
    mixer_.paused = true;
}

// Sources the game itself paused stay paused: their voices keep their own flag.
void AudioMirror::resume() {
    if (!suspended_) return;
    suspended_ = false;
    if (!enabled_) return;
    std::lock_guard lock(voices_mutex_);
    mixer_.paused = false;
}

const MixVoice* AudioMirror::voice(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(mixer_.voices.size())) return nullptr;
    return &mixer_.voices[static_cast<std::size_t>(channel)];
}

int AudioMirror::channel_of(const SceneObject& object) const {
    auto it = tracks_.find(object.load_order());
    // The pointer is compared as well, since another object may have had the same load order.
    if (it == tracks_.end() || it->second.object != &object || !owns(it->first, it->second)) return -1;
    return it->second.channel;
}

}  // namespace mk
