#include "vanity/Vanity_Tool.h"

#include "game/color_words.h"
#include "game/cosmetics.h"
#include "platform/engine.h"
#include "vanity/Vanity_Script.h"

namespace mk {

namespace {
// A tool not made yet: grey and faded, like a locked card in the hub.
constexpr Color kGrey{0.62f, 0.62f, 0.66f, 0.6f};
constexpr int kHeldOrder = 80;  // above the face and the tray while in the hand

void tint_all(SceneObject& o, Color c) {
    if (o.sprite) o.sprite->color = c;
    for (SceneObject* child : o.children()) tint_all(*child, c);
}
}  // namespace

Vec3 Vanity_Tool::home() {
    if (!home_) home_ = object().local_position();
    return *home_;
}

void Vanity_Tool::start() {
    home();
    if (sponge()) {
        usable_ = true;
    } else {
        cosmetic_ = find_cosmetic(cosmetic);
        if (!cosmetic_)
            throw ContentError("Vanity_Tool on '" + object().name() + "': no cosmetic '" + cosmetic + "'");
        usable_ = is_made(*cosmetic_, engine().store());
        // The colour chosen when it was made; before that (or a key from elsewhere), its first.
        const ColorWord* c = color_of_key(engine().store().get(color_key(*cosmetic_)));
        if (!c && cosmetic_->first_color) c = find_color_word(cosmetic_->first_color);
        if (!c)
            throw ContentError("Vanity_Tool on '" + object().name() + "': '" + cosmetic +
                               "' has no first colour");
        color_ = c->paint;
    }
    if (!usable_) {
        tint_all(object(), kGrey);
        // A disabled button: a tap on it is refused, and the player wiggles it.
        object().button = TapButton{.message = "", .enabled = false};
        return;
    }
    if (!sponge()) find(object().name() + "_Tip").sprite_renderer().color = color_;
    order_ = object().sprite ? object().sprite->order : 0;
}

void Vanity_Tool::on_press() {
    if (!usable_) return;
    Vec2 p = engine().input().position();
    Vec3 at = object().position();
    offset_ = {at.x - p.x, at.y - p.y};
    last_tip_ = {at.x, at.y};
    held_ = true;
    // Caught on its way home: the finger has it now.
    SceneObject* self = &object();
    engine().tweens().remove_unless([self](const Tween& t) { return t.target != self; });
    if (object().sprite) object().sprite->order = kHeldOrder;
    for (SceneObject* child : object().children())
        if (child->sprite) child->sprite->order += kHeldOrder;
    find_behaviour<Vanity_Script>().picked_up(*this);
}

void Vanity_Tool::on_drag() {
    if (!held_) return;
    Vec2 p = engine().input().position();
    Vec2 tip{p.x + offset_.x, p.y + offset_.y};
    object().set_position({tip.x, tip.y, object().position().z});
    find_behaviour<Vanity_Script>().paint(*this, last_tip_, tip);
    last_tip_ = tip;
}

void Vanity_Tool::on_release() {
    if (!held_) return;
    held_ = false;
    if (object().sprite) object().sprite->order = order_;
    for (SceneObject* child : object().children())
        if (child->sprite) child->sprite->order -= kHeldOrder;
    go_home();
    find_behaviour<Vanity_Script>().put_down(*this);
}

void Vanity_Tool::go_home() {
    Vec3 h = home();
    move(object(), {h.x, h.y}, 0.3);
}

}  // namespace mk
