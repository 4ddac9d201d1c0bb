/*
 * Emits and moves short-lived particles for the object given to bind. play starts emission with a
 * burst, and advance then adds particles at the set rate, moves them and removes the expired.
 * Without an owner, nothing is emitted or traced.
 */
#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace mk {

void ParticleSystem::report(const char* action) const {
    if (!owner_) return;
    Trace& trace = owner_->engine().trace();
    if (std::string_view(action) == "play")  // in which colour: a burst in the wrong one is a fault too
        trace.event("particles", {{"obj", Trace::str(owner_->name())},
                                  {"action", Trace::str(action)},
                                  {"material", Trace::str(material)}});
    else
        trace.event("particles", {{"obj", Trace::str(owner_->name())}, {"action", Trace::str(action)}});
}

// The top 24 bits fit a float exactly, giving [0, 1). A zero state would stay zero for good, hence
// the seed | 1 in bind.
float ParticleSystem::rand01() {
    // xorshift64: particles have their own stream so they never disturb the game's seeded one.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1u << 24);
}

// Restarts the emission clock but keeps particles still alive from an earlier play.
void ParticleSystem::play() {
    emitting_ = true;
    emit_time_ = 0;
    emit_carry_ = 0;
    emit(settings.burst);
    report("play");
}

void ParticleSystem::stop() {
    emitting_ = false;
    report("stop");
}

void ParticleSystem::emit(int n) {
    if (!owner_ || n <= 0) return;
    // Particles start in world space, so they don't follow the owner afterwards.
    Vec3 origin = owner_->position();
    constexpr float deg = std::numbers::pi_v<float> / 180.0f;
    // Once 2000 are alive, the rest of the request is dropped, not postponed.
    for (int i = 0; i < n && particles_.size() < 2000; ++i) {
        Particle p;
        // Half the spread lies on each side: direction 90 with spread 60 gives 60 to 120 degrees.
        float a = (settings.direction + (rand01() - 0.5f) * settings.spread) * deg;
        float speed = settings.speed_min + (settings.speed_max - settings.speed_min) * rand01();
        // The square root spreads points evenly over the disc; a plain random radius would crowd
        // the centre.
        float r = settings.shape_radius * std::sqrt(rand01());
        float ra = rand01() * 2 * std::numbers::pi_v<float>;
        p.pos = origin + Vec3{r * std::cos(ra), r * std::sin(ra), 0};
        p.vel = {std::cos(a) * speed, std::sin(a) * speed, 0};
        p.life = settings.lifetime * (0.7f + 0.3f * rand01());
        p.size = settings.size_min + (settings.size_max - settings.size_min) * rand01();
        particles_.push_back(p);
    }
}

void ParticleSystem::advance(Ticks dt_ticks) {
    float dt = static_cast<float>(to_seconds(dt_ticks));
    if (emitting_) {
        emit_time_ += dt;
        emit_carry_ += settings.rate * dt;
        // The fraction carries over: rate 30 at 1/60 s a frame makes one particle every second
        // frame.
        int n = static_cast<int>(emit_carry_);
        emit_carry_ -= static_cast<float>(n);
        emit(n);
        // Checked after emitting, so the frame that crosses the duration still emits in full.
        if (!settings.loop && emit_time_ >= settings.duration) emitting_ = false;
    }
    if (particles_.empty()) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y -= settings.gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace mk
