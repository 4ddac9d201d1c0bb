#pragma once
// The parental gate: every link out of the game waits behind a question that a small child
// cannot answer and a grown-up answers at a glance ("three times four", four numbers to choose
// from). A right answer opens the link; a wrong one or the close button opens nothing. A new
// question each time, from a generator of its own so that the game's random numbers stay as
// they are. The player draws the panel; the engine routes presses to it while it is open.
#include <array>
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/random.h"

namespace mk {

class Trace;

class ParentalGate {
  public:
    ParentalGate(std::uint64_t seed, Trace& trace)
        : random_(seed * 0x2545F4914F6CDD1Dull + 7), trace_(trace) {}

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
        std::array<int, 4> answers{};
        int right = 0;  // index into answers
    };
    const Question& question() const { return question_; }

    // A tap on answer `index`; any other index counts as wrong.
    void answer(int index);
    void close();   // the close button: opens nothing
    void cancel();  // the scene went away: closes without a word

    // Presses go to the panel while it is open: an answer, the close button, or nothing.
    bool consume_press(Vec2 world);

    // Layout in world units (the visible world is 5.625 x 10), shared with the player.
    struct Box {
        float x_min, x_max, y_min, y_max;
        bool contains(Vec2 p) const { return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max; }
        Vec2 centre() const { return {(x_min + x_max) / 2, (y_min + y_max) / 2}; }
    };
    static constexpr Box kPanel{-2.5f, 2.5f, -2.6f, 2.6f};
    static constexpr Box kClose{1.55f, 2.45f, 1.65f, 2.55f};
    static Box answer_box(int index);  // 2 x 2 below the question

  private:
    void finish(bool passed);

    Random random_;
    Trace& trace_;
    bool enabled_ = true, open_ = false;
    Question question_;
    std::function<void()> then_;
};

}  // namespace mk
