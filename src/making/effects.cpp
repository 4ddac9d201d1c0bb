/*
 * Carries out lists of small effects on scene objects and, separately, reports which named
 * objects, sprites and sounds such a list refers to. apply_effects runs a list in order against
 * one object, while effect_needs walks the same list without touching the scene. Both switch on
 * the effect's kind, so a new kind that looks something up by name needs a case in each.
 */
#include "making/effects.h"

#include "making/conventions.h"
#include "platform/engine.h"

namespace mk {

void apply_effects(Behaviour& self, SceneObject& obj, const Effects& effects, Vec3 home) {
    using K = Effect::Kind;
    for (const Effect& e : effects) {
        switch (e.kind) {
            case K::HideHint:
                hide_hint(self, e.n);
                break;
            case K::ReshowHint:
                reshow_hint(self, e.n);
                break;
            case K::Sprite:
                obj.sprite_renderer().sprite = self.engine().load_sprite(e.name);
                break;
            case K::ChildOff:
                obj.child(e.n).set_active(false);
                break;
            case K::ChildOn:
                obj.child(e.n).set_active(true);
                break;
            case K::ChildSpriteOff:
                obj.child(e.n).sprite_renderer().enabled = false;
                break;
            case K::ChildSpriteOn:
                obj.child(e.n).sprite_renderer().enabled = true;
                break;
            case K::SpriteOff:
                self.find(e.name).sprite_renderer().enabled = false;
                break;
            case K::SpriteOn:
                self.find(e.name).sprite_renderer().enabled = true;
                break;
            case K::MoveTo: {
                // Only starts the tween: the effects after it run at once, not when the move ends.
                TweenHandle t = move(self.find(e.name), e.to, e.seconds);
                if (e.ease) t.ease(*e.ease);
                break;
            }
            case K::Play:
                play(self, e.name);
                break;
            case K::Stop:
                stop(self, e.name);
                break;
            case K::Home:
                obj.set_position(home);
                break;
            case K::Custom:
                // A Custom effect must hold a callable; an empty std::function would throw
                // std::bad_function_call here.
                e.run(self, obj);
                break;
        }
    }
}

void effect_needs(const Effects& effects, Needs& needs) {
    using K = Effect::Kind;
    for (const Effect& e : effects) {
        switch (e.kind) {
            case K::HideHint:
            case K::ReshowHint:
                // Names are appended as they are met, so a hint that is hidden and reshown in one
                // list appears twice.
                needs.objects.push_back(hint_name(e.n));
                break;
            case K::Sprite:
                needs.sprites.push_back(e.name);
                break;
            case K::SpriteOff:
            case K::SpriteOn:
            case K::MoveTo:
                needs.objects.push_back(e.name);
                break;
            case K::Play:
            case K::Stop:
                needs.sounds.push_back(e.name);
                break;
            // Child effects and Home act on the object itself, and what a Custom function looks up
            // can't be read from here.
            default:
                break;
        }
    }
}

}  // namespace mk
