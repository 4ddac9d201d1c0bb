#pragma once
// Adverts. The game talks to an Ads provider; the built-in one shows house adverts (a
// promotion of the game's own cosmetics) drawn by the desktop player. A real ad network
// would be another provider behind the same interface.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/math.h"

namespace mk {

// One thing a house advert may promote: what the advert calls it, and the settings key that must
// read 1 before it is offered ("" for always).
struct Promotion {
    std::string name;
    std::string unlock_key;
};

class Ads {
  public:
    virtual ~Ads() = default;
    virtual void initialise() = 0;
    virtual void show_interstitial() = 0;  // fire and forget
    virtual void show_banner() = 0;        // adaptive, at the bottom of the screen
    virtual void switch_off() = 0;         // for good; the provider remembers it itself

    // What a house advert may promote, in the provider's own order. A child is shown what it can
    // make now, never what is still locked. A provider with adverts of its own ignores it.
    virtual void set_promotions(std::vector<Promotion> /*promotions*/) {}

    // The promotion (an index into those above) of what the child is about to make, never to be
    // advertised to her on the way there; -1 for none.
    virtual void set_upcoming(int /*promotion*/) {}
    // The game dims itself behind a popup: an advert on screen dims with it.
    virtual void set_dimmed(bool /*dimmed*/) {}

    // A full-screen advert stands in front of the game now.
    virtual bool covering() const { return false; }

    // Engine hooks: time passing, and a press that a full-screen advert may swallow.
    virtual void update(Ticks /*now*/) {}
    virtual bool consume_press(Vec2 /*world*/) { return false; }
};

}  // namespace mk
