#pragma once
// Model of a particle system: emission settings, play and stop, and a small simulation that
// the desktop player draws in the colour of the renderer's material.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/math.h"

namespace mk {

class SceneObject;

struct Particle {
    Vec3 pos;
    Vec3 vel;
    float age = 0, life = 1, size = 0.1f;
};

struct EmissionSettings {
    float rate = 30;  // particles a second while emitting
    int burst = 0;    // emitted at once on play
    float lifetime = 1.0f;
    float speed_min = 1, speed_max = 2;
    float size_min = 0.05f, size_max = 0.12f;
    float direction = 90;   // degrees, 90 = up
    float spread = 360;     // degrees around the direction
    float gravity = 0;      // world units / s^2, downwards
    float duration = 1.0f;  // seconds of emission per play, unless looping
    bool loop = false;
    float shape_radius = 0;
};

class ParticleSystem {
  public:
    EmissionSettings settings;
    std::string material;  // resource path of the renderer's material
    Color color;           // the material's colour, filled in when the material is set
    int order = 0;         // sorting order of the particles when the object draws nothing else

    void play();
    void stop();  // stops emitting; live particles fade out
    bool is_playing() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void advance(Ticks dt);  // engine: end of frame
    void bind(SceneObject* owner, std::uint64_t seed) {
        owner_ = owner;
        rng_ = seed | 1;
    }

  private:
    float rand01();
    void emit(int n);
    void report(const char* action) const;

    SceneObject* owner_ = nullptr;
    bool emitting_ = false;
    float emit_time_ = 0, emit_carry_ = 0;
    std::uint64_t rng_ = 1;
    std::vector<Particle> particles_;
};

}  // namespace mk
