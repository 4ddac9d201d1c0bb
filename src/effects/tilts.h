#pragma once
// One-off tilts: an object turned a little about its own z axis when it starts.
#include "platform/behaviour.h"

namespace mk {

void tilt_z(SceneObject& obj, float degrees);

class Rotation : public Behaviour {
  public:
    void start() override { tilt_z(object(), 5); }
};

class ButtonEffect : public Behaviour {
  public:
    void start() override { tilt_z(object(), 5); }
};

class Rotstion : public Behaviour {
  public:
    float rotationvalue = 0;
    float time = 0.5f;  // kept for the editor; nothing reads it
    void start() override { tilt_z(object(), -rotationvalue); }
};

// Behaviours an object may carry without any effect.
class DownArrowEffect : public Behaviour {};
class DownArrowEffect1 : public Behaviour {};
class LeftArrowEffect : public Behaviour {};
class RightArrow : public Behaviour {};
class ScaleBtnEffect : public Behaviour {};

}  // namespace mk
