#pragma once
#include "platform/behaviour.h"
#include "shell/popups.h"

namespace mk {

// A popup that slides in some 40 to 80 s after its scene starts, unless its key says the
// question was answered already. Due while another popup, the gate or an advert is in front,
// it waits until that has gone.
class TimedPrompt : public Behaviour, public DimmedPopup {
  public:
    void start() override;
    Routine appear();
    Routine wait1();
    bool popup_open() const override { return showing_; }
    bool popup_waiting() const override { return waiting_; }

  protected:
    virtual const char* key() const = 0;
    virtual const char* popup() const = 0;

  private:
    bool showing_ = false;  // slid in and not yet dismissed
    bool waiting_ = false;  // due, behind another popup, the gate or an advert
};

// Asks for a rating; "rate" = 1 once the player went to the store page.
class RateUs_Script : public TimedPrompt {
  public:
    void rateus();
    void later();

  protected:
    const char* key() const override { return "rate"; }
    const char* popup() const override { return "RateUs_PopUp"; }
};

// Offers to switch adverts off, for nothing; "lumeq_noads" = 1 once it did.
class Removeads_Script : public TimedPrompt {
  public:
    void yes();
    void no();

  protected:
    const char* key() const override { return "lumeq_noads"; }
    const char* popup() const override { return "Remove_PopUp"; }
};

}  // namespace mk
