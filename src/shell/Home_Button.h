#pragma once
// The small home button in a corner of the market and the making scenes. A stray tap must not
// lose a half-made cosmetic: the first tap makes the button pulse, and only a second tap within
// 2 s goes to the hub. Nothing is stored: the cosmetic is not made.
#include "platform/behaviour.h"

namespace mk {

inline constexpr const char* kHomeButton = "Home_Button";

class Home_Button : public Behaviour {
  public:
    static constexpr double kSecondTap = 2.0;

    void home_btn();
    bool armed() const;

  private:
    Routine leave();
    Ticks armed_until_ = -1;
};

}  // namespace mk
