#pragma once
#include <string>

#include "platform/behaviour.h"

namespace mk {

// The privacy-consent splash: passed once, remembered under "accept".
class SplashManager : public Behaviour {
  public:
    SplashManager();

    SceneObject* policyPanel = nullptr;
    std::string url;  // the privacy-policy page; the build's address unless the scene sets one
    SceneObject* loading = nullptr;

    void start() override;
    void Accept();
    void Policy();
    Routine routine();
};

}  // namespace mk
