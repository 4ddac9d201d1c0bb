#pragma once
#include "platform/behaviour.h"

namespace mk {

// The main menu: music, the bottom banner, the pieces flying in, and the play button.
class MainMenu_Script : public Behaviour {
  public:
    void start() override;
    Routine fly_in();
    Routine play_btn();
};

// Keeps its object (the menu music) alive across scene loads.
class BgSoundScript : public Behaviour {
  public:
    void start() override { object().mark_survive(); }
};

}  // namespace mk
