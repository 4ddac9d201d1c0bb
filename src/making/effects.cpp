#include "making/effects.h"

#include "making/conventions.h"
#include "platform/engine.h"

namespace mk {

void apply_effects(Behaviour& self, SceneObject& obj, const Effects& effects, Vec3 home) {
    for (const Effect& e : effects) {
        switch (e.kind) {
            case Effect::Kind::HideHint: hide_hint(self, e.n); break;
            case Effect::Kind::Sprite: obj.sprite_renderer().sprite = self.engine().load_sprite(e.name); break;
            case Effect::Kind::ChildOff: obj.child(e.n - 1).set_active(false); break;
            case Effect::Kind::ChildOn: obj.child(e.n - 1).set_active(true); break;
            case Effect::Kind::MoveTo: {
                TweenHandle t = move(self.find(e.name), e.to, e.seconds);
                if (e.ease) t.ease(*e.ease);
                break;
            }
            case Effect::Kind::Play: self.find(e.name).audio_source().play(); break;
            case Effect::Kind::Stop: self.find(e.name).audio_source().stop(); break;
            case Effect::Kind::Home: obj.set_position(home); break;
        }
    }
}

}  // namespace mk
