#include "making/Hint_Nudge.h"

#include <algorithm>

#include "making/Making_Drag.h"
#include "making/conventions.h"
#include "platform/engine.h"
#include "shell/Home_Button.h"

namespace mk {

namespace {
// Where the hand's centre may go: its whole sprite (0.76 x 0.84) inside the view, clear of the edges.
constexpr float kMarginX = Camera::kHalfWidth - 0.45f, kMarginY = Camera::kHalfHeight - 0.5f;
Vec2 in_view(Vec2 p) { return {std::clamp(p.x, -kMarginX, kMarginX), std::clamp(p.y, -kMarginY, kMarginY)}; }
bool inside_view(Vec3 p) {
    return p.x > -Camera::kHalfWidth && p.x < Camera::kHalfWidth && p.y > -Camera::kHalfHeight &&
           p.y < Camera::kHalfHeight;
}
// The hand's fingertip is at its sprite's upper left, so the sprite sits a little below and right.
constexpr Vec2 kTip{0.3f, -0.35f};
Vec2 at_tip(Vec2 p) { return {p.x + kTip.x, p.y + kTip.y}; }
Vec2 xy(Vec3 p) { return {p.x, p.y}; }
}  // namespace

void Hint_Nudge::start() {
    for (const auto& o : engine().objects())
        for (const auto& b : o->behaviours())
            if (auto* c = dynamic_cast<const StirCountSource*>(b.get())) counts_ = c;
    last_ = engine().now();
    presses_ = engine().input().presses();
    object().sprite_renderer().enabled = false;
}

void Hint_Nudge::update() {
    double dt = to_seconds(engine().now() - last_);
    last_ = engine().now();
    update_stir(dt);
    update_idle(dt);
}

void Hint_Nudge::update_stir(double dt) {
    SceneObject* pressed = engine().input().pressed();
    auto* drag = pressed ? pressed->get<MakingDrag>() : nullptr;
    const std::optional<ClampedDrag::Box> clamp = drag ? drag->clamp_box() : std::nullopt;
    if (clamp && counts_) {
        if (const int* count = counts_->stir_count_for(*pressed)) {
            if (pressed != tool_ || *count != tool_count_) {
                // A stroke counted (or a new tool): the child stirs as she should.
                if (showing_ == Showing::Stir && pressed == tool_) hide();
                tool_ = pressed;
                tool_count_ = *count;
                tool_at_ = pressed->position();
                stir_miss_ = 0;
                return;
            }
            Vec3 now = pressed->position();
            if (now.x != tool_at_.x || now.y != tool_at_.y) stir_miss_ += dt;
            tool_at_ = now;
            if (stir_miss_ >= kStirMiss && showing_ != Showing::Stir) {
                const ClampedDrag::Box& c = *clamp;
                float y = (c.y_min + c.y_max) / 2;
                show_loop(in_view(at_tip({c.x_min, y})), in_view(at_tip({c.x_max, y})), 0.5, Loop::Yoyo,
                          Showing::Stir);
            }
        }
        return;
    }
    // Let go: the swinging hand stays until a stroke counts, or the tool is taken away.
    if (showing_ == Showing::Stir && tool_) {
        const int* count = counts_ ? counts_->stir_count_for(*tool_) : nullptr;
        if (!tool_->has<MakingDrag>() || (count && *count != tool_count_)) hide();
    }
}

void Hint_Nudge::update_idle(double dt) {
    Input& in = engine().input();
    bool touched = in.down() || in.presses() != presses_;
    presses_ = in.presses();
    if (touched) {
        idle_ = 0;
        if (showing_ == Showing::Idle) hide();
        return;
    }
    if (showing_ != Showing::None) return;
    // The wait counts only while a step waits for her and the recipe shows no hint of its own.
    std::optional<Target> target = recipe_shows_a_hint() ? std::nullopt : waiting();
    if (!target) {
        idle_ = 0;
        return;
    }
    idle_ += dt;
    if (idle_ < kIdle) return;
    if (target->drag)
        show_loop(target->from, target->to, 1.2, Loop::Restart, Showing::Idle);
    else
        show_loop(in_view({target->to.x + 0.2f, target->to.y - 0.25f}), target->to, 0.4, Loop::Yoyo,
                  Showing::Idle);
}

std::optional<Hint_Nudge::Target> Hint_Nudge::waiting() const {
    // A drag waits before a tap: a chosen colour bottle, not the colour buttons beside it.
    for (const auto& o : engine().objects()) {
        auto* drag = o->get<MakingDrag>();
        if (!drag || drag->clamp_box() || !o->active() || !inside_view(o->position())) continue;
        const DropRect* r = drag->drop_rect();
        if (!r || engine().tweens().running_on(*o)) continue;
        Vec2 to{(r->x_min + r->x_max) / 2, (r->y_min + r->y_max) / 2};
        return Target{in_view(at_tip(xy(o->position()))), in_view(at_tip(to)), true};
    }
    for (const auto& o : engine().objects()) {
        if (!o->active() || !o->button || !o->button->enabled || !o->collider || !o->collider->enabled)
            continue;
        if (o->name() == kHomeButton || !inside_view(o->position())) continue;
        Vec2 on = in_view(at_tip(xy(o->position())));
        return Target{on, on, false};
    }
    return std::nullopt;
}

bool Hint_Nudge::recipe_shows_a_hint() const {
    if (engine().gate().open()) return true;
    for (const auto& o : engine().objects()) {
        if (!o->active() || !o->sprite) continue;
        const std::string& n = o->name();
        if ((n.starts_with("Indication") || n == "Circle") && o->sprite->enabled) return true;
    }
    return false;
}

void Hint_Nudge::show_loop(Vec2 from, Vec2 to, double seconds, Loop loop, Showing why) {
    hide();
    SceneObject& hand = object();
    hand.set_position({from.x, from.y, 0});
    hand.sprite_renderer().enabled = true;
    move_world(hand, to, seconds).ease(Ease::Linear).loops(-1, loop);
    showing_ = why;
}

void Hint_Nudge::hide() {
    SceneObject& hand = object();
    hand.sprite_renderer().enabled = false;
    engine().tweens().remove_unless([&](const Tween& t) { return t.target != &hand; });
    showing_ = Showing::None;
    idle_ = 0;
}

}  // namespace mk
