#pragma once
// The parental gate: every link out of the game waits behind a question that a small child
// cannot answer and a grown-up answers at a glance ("seven times eight"), typed on a number pad
// and confirmed with OK. A right answer opens the link; a wrong one or the close button opens
// nothing. A new question each time, from a generator of its own so that the game's random
// numbers stay as they are. The player draws the panel; the engine routes presses to it while
// it is open.
//
// Random taps must not get through: an answer takes three exact taps out of twelve keys, a third
// digit is already wrong, and every wrong answer closes the gate and locks it for a while (5 s,
// doubling with each wrong answer in a row up to a minute), so a child tapping away passes well
// under one time in a hundred and gets only a few tries a minute.
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/math.h"
#include "platform/random.h"

namespace mk {

class Trace;

class ParentalGate {
  public:
    ParentalGate(std::uint64_t seed, Trace& trace, const Clock& clock)
        : random_(seed * 0x2545F4914F6CDD1Dull + 7), trace_(trace), clock_(clock) {}

    // Off (a build setting), every link opens at once.
    void set_enabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Runs `then` once a grown-up has answered rightly (at once when the gate is off). A gate
    // already open is replaced by the new one.
    void ask(std::function<void()> then);
    bool open() const { return open_; }

    struct Question {
        int a = 0, b = 0;
        std::string words;  // "three times four"
        int answer = 0;     // two digits
    };
    const Question& question() const { return question_; }
    const std::string& entry() const { return entry_; }  // the digits typed so far

    // After a wrong answer the gate opens locked: the panel shows and says how long is left, its
    // keys take nothing until then.
    bool locked() const { return clock_.now() < locked_until_; }
    double lockout_left() const { return locked() ? to_seconds(locked_until_ - clock_.now()) : 0; }

    // The keys of the pad: the digits 0 to 9, then clear and OK.
    static constexpr int kClear = 10, kOk = 11, kKeys = 12;
    void press_key(int key);
    // Types `number` and OK, as a grown-up would (tests, the scenario command `gate`).
    void answer(int number);
    void close();   // the close button: opens nothing
    void cancel();  // the scene went away: closes without a word

    // Presses go to the panel while it is open: a key, the close button, or nothing.
    bool consume_press(Vec2 world);

    // Layout in world units (the visible world is 5.625 x 10), shared with the player.
    struct Box {
        float x_min, x_max, y_min, y_max;
        bool contains(Vec2 p) const { return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max; }
        Vec2 centre() const { return {(x_min + x_max) / 2, (y_min + y_max) / 2}; }
    };
    static constexpr Box kPanel{-2.5f, 2.5f, -4.1f, 2.6f};
    static constexpr Box kClose{1.55f, 2.45f, 1.65f, 2.55f};
    static constexpr Box kEntry{-0.9f, 0.9f, 0.05f, 0.85f};  // where the typed digits show
    static Box key_box(int key);                             // 1 2 3 / 4 5 6 / 7 8 9 / C 0 OK below the entry

  private:
    enum class Outcome { Passed, Wrong, Closed };
    void finish(Outcome outcome);

    Random random_;
    Trace& trace_;
    const Clock& clock_;
    bool enabled_ = true, open_ = false;
    Question question_;
    std::string entry_;
    std::function<void()> then_;
    int wrong_in_a_row_ = 0;
    Ticks locked_until_ = 0, last_wrong_ = 0;
};

}  // namespace mk
