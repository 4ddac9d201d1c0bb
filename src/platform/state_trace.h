#pragma once
// The state between the events: every `interval` of game time, one "state" trace line for each
// active object whose state changed since it was last written (its local position, rotation and
// scale, its picture's sprite, alpha and shown flag, and its components), with only the fields
// that changed. The first line of an object has them all; an object that goes or turns inactive
// gets one last line with "active":false. Golden traces keep these, so a changed tween time or
// ease shows as the object and the field that differ.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace mk {

class Engine;
class SceneObject;

class StateTrace {
  public:
    static constexpr double kInterval = 0.1;
    explicit StateTrace(Engine& engine, double interval = kInterval);
    // After each frame: writes the due sample, if one is due.
    void after_frame();

    // The fields of an object's state, each already JSON-encoded, by name.
    using Fields = std::map<std::string, std::string>;
    static Fields fields_of(const SceneObject& o);

  private:
    void sample();

    Engine& engine_;
    Ticks interval_, next_ = 0;
    std::uint64_t scene_loads_ = 0;
    struct Shown {
        const SceneObject* object;
        std::string name;
        Fields fields;
    };
    std::vector<Shown> shown_;  // what was last written of each active object, in scene order
};

}  // namespace mk
