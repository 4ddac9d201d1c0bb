#pragma once
// Two plain drag components without a rule table: `Drag` always goes back home when let go;
// `DragSelection` stays where it is let go, and a strip named "bg" only slides sideways.
#include "game/drag_event.h"
#include "platform/engine.h"

namespace mk {

class PlainDrag : public DragBehaviour {
  public:
    Vec3 screenPoint{};  // never set: its z (0) is the depth of every pointer point
    Vec3 offset{};
    DragEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    Vec3 pos{};
    bool flag = true;

    void start() override { engine().input().set_multi_touch(false); }

  protected:
    Vec3 pointer() const;
    void press();   // take the offset, show the cursor, raise the down event
    void follow();  // under the finger, then the move event
    void let_go();  // show the cursor, raise the up event
};

class Drag : public PlainDrag {
  public:
    void on_press() override;
    void on_drag() override { follow(); }
    void on_release() override;
};

class DragSelection : public PlainDrag {
  public:
    void on_press() override { press(); }
    void on_drag() override;
    void on_release() override { let_go(); }
};

}  // namespace mk
