#pragma once
// Adverts. The game talks to an Ads provider; the built-in one shows house adverts (a
// promotion of the game's own cosmetics) drawn by the desktop player. A real ad network
// would be another provider behind the same interface.
#include <string>

#include "platform/clock.h"
#include "platform/math.h"

namespace mk {

class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialise() = 0;
    virtual void show_interstitial() = 0;  // fire and forget
    virtual void show_banner() = 0;        // adaptive, at the bottom of the screen
    virtual void switch_off() = 0;         // for good; the provider remembers it itself

    // Engine hooks: time passing, and a press that a full-screen advert may swallow.
    virtual void update(Ticks /*now*/) {}
    virtual bool consume_press(Vec2 /*world*/) { return false; }
};

}  // namespace mk
