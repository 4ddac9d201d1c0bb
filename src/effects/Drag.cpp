/*
 * Keeps an object under the pointer by the offset taken at the press: pressed at x 2.5, an object
 * at 3 stands at 4.5 once the pointer reaches 4. Since pointer points have depth 0, the offset
 * also preserves the object's own z.
 */
#include "effects/Drag.h"

namespace mk {

Vec3 PlainDrag::pointer() const {
    Vec2 p = engine().input().position();
    return {p.x, p.y, screenPoint.z};
}

void PlainDrag::press() {
    offset = object().position() - pointer();
    engine().input().cursor_visible = true;
    ActionDownEvent.raise();
}

void PlainDrag::follow() {
    object().set_position(pointer() + offset);
    ActionMoveEvent.raise();
}

void PlainDrag::let_go() {
    engine().input().cursor_visible = true;
    ActionUpEvent.raise();
}

void Drag::on_press() {
    press();
    pos = object().position();
}

void Drag::on_release() {
    let_go();
    // The up event has already been raised, so its handlers still see the drop position.
    object().set_position(pos);
}

void DragSelection::on_drag() {
    follow();
    SceneObject& o = object();
    if (o.name() != "bg") return;
    // The strip slides sideways only, within its two ends.
    o.set_local_position({o.local_position().x, 1.06f, 0});
    // The move event came earlier, in follow, with the position before this limit.
    if (o.local_position().x < -2.49f) o.set_local_position({-2.49f, 1.06f, 0});
    if (o.local_position().x > 2.49f) o.set_local_position({2.49f, 1.06f, 0});
}

}  // namespace mk
