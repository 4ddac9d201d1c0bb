/*
 * Runs the timed steps that a making scene is composed of: tweens and sounds are started, and a
 * coroutine then waits as long as they take. A drop handler calls tilt_to_pour, after which a
 * routine plays pour, or waits for the tilt itself and plays pour_stream. finish closes the
 * recipe, and leave stores the next unlock, writes the game state and picks the scene to load.
 * Starting a tween blocks nothing, so the order seen on screen comes from the waits, and a changed
 * duration needs its wait changed with it.
 */
#include "making/conventions.h"

#include <stdexcept>

#include "game/color_words.h"
#include "game/cosmetics.h"
#include "platform/engine.h"
#include "shell/GameManager.h"
#include "shell/Home_Button.h"

namespace mk {

namespace {
std::string hint_id(int n) { return "ind" + std::to_string(n) + "_id"; }
// Under the finished cosmetic, on the counter: where nothing of the kitchen competes with it.
constexpr Vec2 kTryOnAt{0.0f, -1.95f};
// Turns a name that find_cosmetic doesn't know into std::logic_error, so finish and leave can use
// the result without a null check.
const Cosmetic& cosmetic_named(const char* name) {
    const Cosmetic* c = find_cosmetic(name);
    if (!c) throw std::logic_error(std::string("no cosmetic '") + name + "'");
    return *c;
}
}  // namespace

std::string hint_name(int n) { return "Indication" + std::to_string(n); }

void play(Behaviour& self, std::string_view sound) { self.find(sound).audio_source().play(); }
void stop(Behaviour& self, std::string_view sound) { self.find(sound).audio_source().stop(); }
void play_particles(Behaviour& self, std::string_view particles) {
    self.find(particles).particle_system().play();
}
void stop_particles(Behaviour& self, std::string_view particles) {
    self.find(particles).particle_system().stop();
}

void set_material(Behaviour& self, std::string_view particles, const std::string& path) {
    ParticleSystem& system = self.find(particles).particle_system();
    system.color = self.engine().load_material(path);
    system.material = path;
}

void show_hint_move(Behaviour& self, int n, Vec2 to, double seconds) {
    SceneObject& hint = self.find(hint_name(n));
    hint.sprite_renderer().enabled = true;
    // The id is how hide_hint and reshow_hint reach this endless loop later; for n = 2 it is
    // "ind2_id".
    move(hint, to, seconds).ease(Ease::Linear).loops(-1, Loop::Yoyo).id(hint_id(n));
}

void show_hint_rotate(Behaviour& self, int n, Vec3 angle, double seconds) {
    SceneObject& hint = self.find(hint_name(n));
    hint.sprite_renderer().enabled = true;
    rotate(hint, angle, seconds).ease(Ease::Linear).loops(-1, Loop::Yoyo).id(hint_id(n));
}

void hide_hint(Behaviour& self, int n) {
    self.find(hint_name(n)).sprite_renderer().enabled = false;
    // Paused rather than ended, so reshow_hint can resume the same loop; reshow_hint creates no
    // tween of its own.
    self.engine().tweens().pause(hint_id(n));
}

void reshow_hint(Behaviour& self, int n) {
    self.find(hint_name(n)).sprite_renderer().enabled = true;
    self.engine().tweens().play(hint_id(n));
}

void enable_button(Behaviour& self, const char* object, const char* message) {
    TapButton& button = self.find(object).tap_button();
    button.message = message;
    button.enabled = true;
}

Routine pop(SceneObject& obj) {
    scale(obj, {1.2f, 1.2f}, kPopUp).ease(Ease::Linear);
    co_await wait(kPopUp);
    // Not waited for: the caller resumes 0.2 s into the pop, while the object still has 0.1 s of
    // shrinking left.
    scale(obj, {1, 1}, kPopDown);
}

Routine arrival(Behaviour& self, SceneObject& obj, Vec2 to, std::optional<Ease> ease) {
    play(self, "Entry_Sound");
    TweenHandle t = move(obj, to, kStepTime);
    if (ease) t.ease(*ease);
    co_await wait(kStepTime);
}

void tilt_to_pour(SceneObject& item, Vec2 point, Vec3 angle) {
    move(item, point, kStepTime).ease(Ease::Linear);
    rotate(item, angle, kStepTime).ease(Ease::Linear);
}

Routine pour(Behaviour& self, SceneObject& item, PourSettings settings) {
    // Covers the tilt started by tilt_to_pour, which takes the same kStepTime; without it the
    // stream would start while the item is still turning.
    co_await wait(kStepTime);
    const std::string& name = item.name();
    ParticleSystem& stream = self.find(name + "_Particle").particle_system();
    AudioSource& sound = self.find(name + "_Sound").audio_source();
    stream.play();
    sound.play();
    scale(self.find(name + "_in_Bowl"), {1, 1}, kPourTime).ease(Ease::Linear);
    co_await wait(kPourTime);
    sound.stop();
    stream.stop();
    co_await wait(settings.settle);
    success_flourish(self);
    rotate(item, settings.back_to, kUpright);
    co_await wait(kUpright);
    if (settings.away_sound) play(self, settings.away_sound);
    TweenHandle away = move(item, settings.away, kStepTime);
    if (settings.away_ease) away.ease(*settings.away_ease);
    co_await wait(kStepTime);
}

// Doesn't wait for the tilt, so the caller must do that first. The settings come by value and live
// in the coroutine's frame, but the stream and layers in them are pointers, whose objects must
// last through the waits.
Routine pour_stream(Behaviour& self, SceneObject& container, StreamPour pour) {
    pour.stream->play();
    play(self, pour.sound);
    for (const LayerScale& l : pour.layers) {
        TweenHandle t = scale(*l.layer, l.to, pour.seconds);
        if (l.ease) t.ease(*l.ease);
    }
    co_await wait(pour.seconds);
    pour.stream->stop();
    stop(self, pour.sound);
    co_await wait(kUpright);
    success_flourish(self);
    rotate(container, {0, 0, 0}, kUpright);
    co_await wait(kUpright);
    // Without a destination the routine ends with the container upright but still in place, and
    // the caller has to move it.
    if (!pour.away) co_return;
    TweenHandle away = move(container, *pour.away, kStepTime);
    if (pour.away_ease) away.ease(*pour.away_ease);
    co_await wait(kStepTime);
}

void bring_forward(Behaviour& self, std::span<const char* const> bottles, SceneObject& chosen, Vec2 front,
                   Vec2 away, bool entry_sound) {
    // The chosen bottle is skipped here because it gets its own move to the front below; it would
    // otherwise be sent both ways at once.
    for (const char* other : bottles)
        if (other != chosen.name()) move(self.find(other), away, kStepTime).ease(Ease::Linear);
    if (entry_sound) play(self, "Entry_Sound");
    move(chosen, front, kStepTime).ease(Ease::Linear);
}

Routine tapped(Behaviour& self, const char* button, int hint) {
    co_await wait(kTapSettle);
    self.find(button).tap_button().enabled = false;
    hide_hint(self, hint);
}

void stirring_starts(Behaviour& self) {
    self.find("Circle").sprite_renderer().enabled = true;
    self.engine().tweens().play("circle_anim");
}

void stirring_ends(Behaviour& self) {
    self.engine().tweens().pause("circle_anim");
    self.find("Circle").sprite_renderer().enabled = false;
}

Routine finish(Behaviour& self, const char* cosmetic, std::string_view color) {
    // Next and Home both lead through the loading screen, try it on to the vanity: the player can
    // make them ahead.
    self.engine().expect_scene("Loading");
    self.engine().expect_scene("Vanity");
    const Cosmetic& own = cosmetic_named(cosmetic);
    // A color_key_value of 0 stores nothing, so a colour stored earlier stays as it was.
    if (int key = color_key_value(color)) self.engine().store_key(color_key(own), key);
    // The finish's own Home takes over from the corner button.
    if (SceneObject* corner = self.engine().find(kHomeButton)) corner->set_active(false);
    self.find("Layer").sprite_renderer().enabled = true;
    self.engine().tweens().play("layer_anim");
    co_await wait(kFinishWait);
    move(self.find("Next"), {2.3f, 3.58f}, kStepTime).ease(Ease::Linear);
    move(self.find("Home"), {-2.3f, 3.58f}, kStepTime).ease(Ease::Linear);
    move(self.find("Try_On"), kTryOnAt, kStepTime).ease(Ease::Linear);
    // Runs while the three moves are still under way; the routine ends without waiting for them.
    win_bursts(self);
}

namespace {
enum class Leave { Next, Home, TryOn };
Routine leave(Behaviour& self, const char* cosmetic, Leave how) {
    // Null for the last cosmetic: no key is stored then, and even Next falls through to the branch
    // that sets "celebrate".
    const Cosmetic* after = next_cosmetic(cosmetic_named(cosmetic));
    co_await wait(kStepTime);
    // The key goes in before the game state changes.
    if (after) self.engine().store_key(after->unlock_key, 1);
    GameManager& g = GameManager::Instance();
    if (how == Leave::Next && after) {
        g.object_name = after->name;
        g.scene_name = "market";
    } else {
        // Home; the last cosmetic's both ways celebrate every cosmetic first, then go home.
        g.scene_name = after ? "home" : "celebrate";
    }
    // Trying on keeps the scene_name that Home would set, but goes straight to the vanity instead
    // of through "Loading".
    if (how == Leave::TryOn) {
        g.vanity_tool = cosmetic;
        self.engine().load_scene("Vanity");
    } else {
        self.engine().load_scene("Loading");
    }
}
}  // namespace

Routine route_next(Behaviour& self, const char* cosmetic) { return leave(self, cosmetic, Leave::Next); }
Routine route_home(Behaviour& self, const char* cosmetic) { return leave(self, cosmetic, Leave::Home); }
Routine route_try_on(Behaviour& self, const char* cosmetic) { return leave(self, cosmetic, Leave::TryOn); }

}  // namespace mk
