#pragma once
// A tool on the vanity's tray: picked up and dragged, it paints its cosmetic's zone of the face
// under its tip (the object's origin), in the colour the child chose when she made it. A tool
// whose cosmetic is not made yet is greyed and only wiggles. The sponge (no cosmetic) wipes.
#include <optional>
#include <string>

#include "platform/behaviour.h"

namespace mk {

struct Cosmetic;

class Vanity_Tool : public Behaviour {
  public:
    std::string cosmetic;  // "" for the sponge
    float radius = 0.12f;  // of the brush, world units
    float amount = 0.2f;   // of a full coat laid at the brush's centre by one pass

    void start() override;
    void on_press() override;
    void on_drag() override;
    void on_release() override;

    bool usable() const { return usable_; }
    bool sponge() const { return cosmetic.empty(); }
    const Cosmetic* made_of() const { return cosmetic_; }
    const Color& color() const { return color_; }
    bool held() const { return held_; }
    // Where it lies on the tray (its place in the scene file).
    Vec3 home();
    void go_home();

  private:
    const Cosmetic* cosmetic_ = nullptr;
    Color color_;
    bool usable_ = false;
    bool held_ = false;
    std::optional<Vec3> home_;
    Vec2 offset_, last_tip_;
    int order_ = 0;
};

}  // namespace mk
