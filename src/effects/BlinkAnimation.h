#pragma once
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

// A flip-book: shows its frames one after another on its own sprite, `time` apart, waiting
// before the first; with `loop` it starts over after the last.
class BlinkAnimation : public Behaviour {
  public:
    std::vector<std::string> animArray;  // the frames, sprite paths
    float time = 0.5f;
    bool loop = false;

    void start() override { statCardAnimation(); }
    // Another forward cycle, beside any that runs.
    void statCardAnimation();
    // The frames backwards on the object named `name`, once.
    void repeatAnimation(const std::string& name);

    Routine waitforAnim();
    Routine repeatAnimation2(std::string name);
};

}  // namespace mk
