#include "making/conventions.h"

#include "platform/engine.h"
#include "shell/GameManager.h"

namespace mk {

namespace {
std::string hint_name(int n) { return "Indication" + std::to_string(n); }
std::string hint_id(int n) { return "ind" + std::to_string(n) + "_id"; }
}  // namespace

void show_hint_move(Behaviour& self, int n, Vec2 to, double seconds) {
    SceneObject& hint = self.find(hint_name(n));
    hint.sprite_renderer().enabled = true;
    move(hint, to, seconds).ease(Ease::Linear).loops(-1, Loop::Yoyo).id(hint_id(n));
}

void show_hint_rotate(Behaviour& self, int n, Vec3 angle, double seconds) {
    SceneObject& hint = self.find(hint_name(n));
    hint.sprite_renderer().enabled = true;
    rotate(hint, angle, seconds).ease(Ease::Linear).loops(-1, Loop::Yoyo).id(hint_id(n));
}

void hide_hint(Behaviour& self, int n) {
    self.find(hint_name(n)).sprite_renderer().enabled = false;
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

void win_sound(Behaviour& self) {
    int n = self.engine().random().range(1, 6);
    self.find("Win_Sound" + std::to_string(n)).audio_source().play();
}

void success_flourish(Behaviour& self) {
    self.find("Sparkles").particle_system().play();
    win_sound(self);
}

Routine pop(SceneObject& obj) {
    scale(obj, {1.2f, 1.2f}, 0.2).ease(Ease::Linear);
    co_await wait(0.2);
    scale(obj, {1, 1}, 0.1);
}

Routine arrival(Behaviour& self, SceneObject& obj, Vec2 to, std::optional<Ease> ease) {
    self.find("Entry_Sound").audio_source().play();
    TweenHandle t = move(obj, to, 0.3);
    if (ease) t.ease(*ease);
    co_await wait(0.3);
}

void tilt_to_pour(SceneObject& item, Vec2 point, Vec3 angle) {
    move(item, point, 0.3).ease(Ease::Linear);
    rotate(item, angle, 0.3).ease(Ease::Linear);
}

Routine pour(Behaviour& self, SceneObject& item, PourSettings settings) {
    co_await wait(0.3);
    const std::string& name = item.name();
    ParticleSystem& stream = self.find(name + "_Particle").particle_system();
    AudioSource& sound = self.find(name + "_Sound").audio_source();
    stream.play();
    sound.play();
    scale(self.find(name + "_in_Bowl"), {1, 1}, 2.5).ease(Ease::Linear);
    co_await wait(2.5);
    sound.stop();
    stream.stop();
    co_await wait(settings.settle);
    success_flourish(self);
    rotate(item, settings.back_to, 0.2);
    co_await wait(0.2);
    TweenHandle away = move(item, settings.away, 0.3);
    if (settings.away_ease) away.ease(*settings.away_ease);
    co_await wait(0.3);
}

Routine finish(Behaviour& self) {
    self.find("Layer").sprite_renderer().enabled = true;
    self.engine().tweens().play("layer_anim");
    co_await wait(0.5);
    move(self.find("Next"), {2.45f, 3.58f}, 0.3).ease(Ease::Linear);
    move(self.find("Home"), {-2.49f, 3.58f}, 0.3).ease(Ease::Linear);
    for (const char* p : {"Win_Particle1", "Win_Particle2", "Win_Particle3"}) self.find(p).particle_system().play();
}

namespace {
Routine leave(Behaviour& self, Route route, bool next) {
    co_await wait(0.3);
    // The key goes in before the game state changes.
    if (route.unlock_key) self.engine().store_key(route.unlock_key, 1);
    GameManager& g = GameManager::Instance();
    if (next) {
        if (route.next_object) g.object_name = route.next_object;
        g.scene_name = route.next_scene;
    } else {
        g.scene_name = "home";
    }
    self.engine().load_scene("Loading");
}
}  // namespace

Routine route_next(Behaviour& self, Route route) { return leave(self, route, true); }
Routine route_home(Behaviour& self, Route route) { return leave(self, route, false); }

}  // namespace mk
