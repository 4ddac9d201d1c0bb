#pragma once
// The drag component of the making scenes: press an object, drag it under the finger, let go.
// Let go inside its drop rectangle, the component removes itself and the object's collider
// and hands the object to the scene's making script; otherwise the object jumps home.
// One behaviour serves every making scene, each configured by its own rule table.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/drag_event.h"
#include "game/probes.h"
#include "making/drop_rules.h"
#include "platform/engine.h"

namespace mk {

// What the hints need of a making drag component, beside the automation's clamp box: where its
// object is to be dropped now.
class MakingDrag : public ClampedDrag {
  public:
    virtual const DropRect* drop_rect() const = 0;
};

template <class Script>
class Making_Drag : public MakingDrag {
  public:
    Vec3 screenPoint{};  // never set: its z (0) is the depth of every pointer point
    Vec3 offset{};
    DragEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    Vec3 pos{};  // home position: where the object was pressed
    bool flag = true;

    void start() override { engine().input().set_multi_touch(false); }

    void on_press() override {
        SceneObject& o = object();
        offset = o.position() - pointer();
        engine().input().cursor_visible = true;
        ActionDownEvent.raise();
        pos = o.position();
        find("Down_Sound").audio_source().play();
        if (const DropRule<Script>* row = rule()) apply_effects(*this, o, row->on_press, pos);
        if (const StirringTool* t = tool()) apply_effects(*this, o, t->on_press, pos);
    }

    void on_drag() override {
        SceneObject& o = object();
        o.set_position(pointer() + offset);
        if (const StirringTool* t = tool()) {
            // Each test sees the correction of the one before; a correction puts z to 0.
            const DropRect& c = t->clamp;
            Vec3 p = o.position();
            if (p.x > c.x_max) o.set_position({c.x_max, p.y, 0});
            p = o.position();
            if (p.x < c.x_min) o.set_position({c.x_min, p.y, 0});
            p = o.position();
            if (p.y > c.y_max) o.set_position({p.x, c.y_max, 0});
            p = o.position();
            if (p.y < c.y_min) o.set_position({p.x, c.y_min, 0});
        }
        ActionMoveEvent.raise();
    }

    void on_release() override {
        SceneObject& o = object();
        engine().input().cursor_visible = true;
        ActionUpEvent.raise();
        if (const StirringTool* t = tool()) {
            apply_effects(*this, o, t->on_release, pos);
            return;
        }
        const DropRule<Script>* row = rule();
        if (!row) return;
        bool inside = row->rect.contains(o.position());
        trace(row->drop.name, inside);
        if (inside) {
            // Removal waits for the end of the frame, so the handler below still runs.
            o.remove(*this);
            o.remove_collider();
            apply_effects(*this, o, row->on_hit, pos);
            if (row->drop.run) (find_behaviour<Script>().*(row->drop.run))(o);
        } else {
            find("Up_Sound").audio_source().play();
            apply_effects(*this, o, row->on_miss, pos);
            o.set_position(pos);
        }
    }

    std::optional<Box> clamp_box() const override {
        const StirringTool* t = tool();
        if (!t) return std::nullopt;
        return Box{t->clamp.x_min, t->clamp.x_max, t->clamp.y_min, t->clamp.y_max};
    }
    const DropRect* drop_rect() const override {
        const DropRule<Script>* row = rule();
        return row ? &row->rect : nullptr;
    }

  protected:
    std::string_view own_type_name() const override { return drag_rules<Script>().name; }

  private:
    Vec3 pointer() const {
        Vec2 p = engine().input().position();
        return {p.x, p.y, screenPoint.z};
    }
    const DropRule<Script>* rule() const {
        const std::string& name = object().name();
        const Script& script = find_behaviour<Script>();
        for (const auto& row : drag_rules<Script>().rows)
            for (const auto& n : row.objects)
                if (n == name && (!row.when || row.when(script))) return &row;
        return nullptr;
    }
    const StirringTool* tool() const {
        for (const auto& t : drag_rules<Script>().tools)
            if (t.object == object().name()) return &t;
        return nullptr;
    }
    void trace(std::string_view handler, bool hit) {
        engine().trace().event("drop", {{"obj", Trace::str(object().name())},
                                        {"result", Trace::str(hit ? "hit" : "miss")},
                                        {"handler", Trace::str(handler)}});
    }
};

}  // namespace mk
