#pragma once
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

// A mixture that turns as it is mixed: once started, shows the next frame on the object named
// `NameOfSprite` every `waitInSeconds`, giving it a little flip each time.
class BowlMixingAnimation : public Behaviour {
  public:
    std::vector<std::string> animArray;
    float waitInSeconds = 0;
    std::string NameOfSprite;
    int limit = 0;           // the number of frames
    int counterOfLimit = 0;  // frames shown so far; only grows
    bool Flag = false;       // true while the animation may be started

    void start() override;
    void StartAnimation();
    void Animate();
    void StopAnimation();
    void ShakeLayer();
    // Once every frame was shown: `outObj` slides away to the right and `inObj` comes in.
    void CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX,
                           float inObjPosY, float moveDuration);

    Routine layerFlip();

  private:
    Routine repeat_animate(int generation);
    int generation_ = 0;  // StopAnimation ends the repeated calls of every earlier start
};

}  // namespace mk
