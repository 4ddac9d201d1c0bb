#include "shell/Prompts.h"

#include "platform/build_settings.h"
#include "platform/engine.h"

namespace mk {

void TimedPrompt::start() { start_routine("appear", appear()); }

Routine TimedPrompt::appear() {
    co_await wait(engine().random().range(40.0f, 80.0f));
    if (engine().store().get(key()) != 0) co_return;
    // Checked again after the pause: the other prompt may have come due at the same moment.
    // (One loop, not two nested: the web build's clang 14 crashes splitting the nested one.)
    while (popup_in_front(engine(), this)) {
        waiting_ = true;
        co_await wait(0.1);
        if (!popup_in_front(engine(), this)) co_await wait(0.5);  // not the instant the other one goes
    }
    waiting_ = false;
    showing_ = true;
    dim(*this, true);
    find("PopUp_Sound").audio_source().play();
    move(find(popup()), {-2.25f, 2.799995f}, 0.3).ease(Ease::OutBack);
}

Routine TimedPrompt::wait1() {
    co_await wait(0.3);
    move(find(popup()), {-2.25f, 781.6f}, 0.3).ease(Ease::InBack);
    showing_ = false;
    lift_dimming(*this, *this);
}

void RateUs_Script::rateus() {
    // The store page, and the promise not to ask again, only once a grown-up said yes.
    engine().gate().ask([this] {
        engine().browser().open(store_url(build::kStoreHost, std::string(build::kStorePath) + "details", "id",
                                          build::kApplicationId));
        engine().store_key("rate", 1);
    });
}

void RateUs_Script::later() { start_routine("wait1", wait1()); }

void Removeads_Script::yes() {
    engine().ads().switch_off();
    engine().store_key("lumeq_noads", 1);
    start_routine("wait1", wait1());
}

void Removeads_Script::no() { start_routine("wait1", wait1()); }

}  // namespace mk
