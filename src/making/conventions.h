#pragma once
// The conventions every making script shares: hint pointers, pop, arrival, ingredient pour,
// the success flourish, the finish and the routing routines.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/timings.h"
#include "game/win_sound.h"
#include "platform/behaviour.h"
#include "platform/input.h"

namespace mk {

// The timings every making scene shares, besides kStepTime (game/timings.h).
inline constexpr double kTapSettle = 0.2;              // a tapped button takes no more taps this long after
inline constexpr double kPourTime = 2.5;               // an ingredient's pour, its layer growing in the bowl
inline constexpr double kMilestoneTime = 0.3;          // a stir milestone's fades and progress bar
inline constexpr double kUpright = 0.2;                // a poured item or container turns upright
inline constexpr double kPopUp = 0.2, kPopDown = 0.1;  // a pop: up to 1.2 and back to 1
inline constexpr double kFinishWait = 0.5;             // "Layer" shows, then "Next" and "Home" fly in

// Sounds and particle bursts are addressed by the name of the object that carries them.
void play(Behaviour& self, std::string_view sound);
void stop(Behaviour& self, std::string_view sound);
void play_particles(Behaviour& self, std::string_view particles);
void stop_particles(Behaviour& self, std::string_view particles);
// Loads a particle material and gives it to the particle system on `particles`.
void set_material(Behaviour& self, std::string_view particles, const std::string& path);

// Hint pointer N is "IndicationN" with tween id "indN_id": it loops (Linear, endless Yoyo)
// from where it stands to a point or an angle.
std::string hint_name(int n);
void show_hint_move(Behaviour& self, int n, Vec2 to, double seconds);
void show_hint_rotate(Behaviour& self, int n, Vec3 angle, double seconds);
void hide_hint(Behaviour& self, int n);
void reshow_hint(Behaviour& self, int n);

// Gives the tap button on `object` a new press message and enables it: one button serving
// several steps (the oven door).
void enable_button(Behaviour& self, const char* object, const char* message);

// Scale to (1.2, 1.2) in 0.2 s (Linear), wait 0.2 s, back to (1, 1) in 0.1 s.
Routine pop(SceneObject& obj);
// "Entry_Sound"; move to `to` in 0.3 s; wait 0.3 s.
Routine arrival(Behaviour& self, SceneObject& obj, Vec2 to, std::optional<Ease> ease = std::nullopt);

// What a drop handler does first: the item to its pour point and angle, both in 0.3 s, Linear.
void tilt_to_pour(SceneObject& item, Vec2 point, Vec3 angle);

struct PourSettings {
    double settle = 0.3;                 // wait after the pour stops
    Vec3 back_to{0, 0, 0};               // the item's angle after pouring
    Vec2 away;                           // where the empty item goes, out of view, in 0.3 s
    std::optional<Ease> away_ease = {};  // the default ease unless given
    const char* away_sound = nullptr;    // a sound that goes with the item leaving, if any
};
// The pour of an ingredient item X, after its drop handler has tilted it over the bowl:
// "X_Particle", "X_Sound" and the layer "X_in_Bowl" grown to (1, 1) in 2.5 s; then the
// flourish, and X goes away.
Routine pour(Behaviour& self, SceneObject& item, PourSettings settings);

// A container tilted over another pours from its stream: the particle system and the sound run
// for `seconds` while the layers grow or shrink; then the flourish, the container upright again
// and, if given, away out of view in 0.3 s. The bowl pours into the finished cosmetic this way
// ("Bowl_Particle", "Bowl_Sound"), a colour bottle or jar into the bowl ("Bottle_Sound").
struct LayerScale {
    SceneObject* layer;
    Vec2 to;
    std::optional<Ease> ease = Ease::Linear;  // nullopt: the default ease
};
struct StreamPour {
    ParticleSystem* stream;
    const char* sound;
    std::vector<LayerScale> layers;
    double seconds = 2.5;
    std::optional<Vec2> away = {};
    std::optional<Ease> away_ease = {};  // the default ease unless given
};
Routine pour_stream(Behaviour& self, SceneObject& container, StreamPour pour);

// How a routine started by a tap begins: 0.2 s later the button takes no more taps and its
// hint pointer goes.
Routine tapped(Behaviour& self, const char* button, int hint);

// The stirring indicator: "Circle" shows and its scene-made "circle_anim" plays while the stir
// counter runs, and both stop when it is done.
void stirring_starts(Behaviour& self);
void stirring_ends(Behaviour& self);

// The end of every recipe: the chosen colour is remembered under the cosmetic's colour key (the
// vanity's tool shows it), "Layer" and its animation, then "Next", "Home" and "Try_On" fly in
// with bursts.
Routine finish(Behaviour& self, const char* cosmetic, std::string_view color);

// `next` and `home` of the making scripts: wait 0.3 s, store the next cosmetic's unlock key (the
// last one stores none), write the game state and load "Loading". `cosmetic` is the scene's own.
// After the last one both celebrate every cosmetic before the hub.
Routine route_next(Behaviour& self, const char* cosmetic);
Routine route_home(Behaviour& self, const char* cosmetic);
// "Try it on": what `home` stores, and then the vanity with this cosmetic's tool in the hand.
Routine route_try_on(Behaviour& self, const char* cosmetic);

// Attaches a drag component of type T, with a box collider (the size of its sprite, at least
// kMinTouchSide a side) if the object has none: a dropped object lost its collider, and gets it
// back with its next drag.
// An object never carries two: a second would hand one drop to the script twice.
template <class T>
T& attach_drag(SceneObject& obj) {
    if (!obj.collider || obj.collider_removal_pending()) obj.add_box_collider(kMinTouchSide);
    if (T* existing = obj.get<T>()) return *existing;
    return static_cast<T&>(obj.add(std::make_unique<T>()));
}

// What a colour button does: every other bottle (or jar) of `bottles` slides to `away`, the chosen
// one to `front`, both Linear in 0.3 s, and can be picked up; "Entry_Sound" plays unless told not.
void bring_forward(Behaviour& self, std::span<const char* const> bottles, SceneObject& chosen, Vec2 front,
                   Vec2 away, bool entry_sound = true);
template <class Drag>
void choose_bottle(Behaviour& self, std::span<const char* const> bottles, const char* chosen, Vec2 front,
                   Vec2 away, bool entry_sound = true) {
    SceneObject& obj = self.find(chosen);
    bring_forward(self, bottles, obj, front, away, entry_sound);
    attach_drag<Drag>(obj);  // a bottle chosen twice keeps its one drag component
}

// The usual way a new ingredient comes on: its arrival, a pop, and then it can be picked up.
template <class Drag>
Routine bring_in(Behaviour& self, SceneObject& obj, Vec2 to, std::optional<Ease> ease = std::nullopt) {
    co_await arrival(self, obj, to, ease);
    co_await pop(obj);
    attach_drag<Drag>(obj);
}

}  // namespace mk
