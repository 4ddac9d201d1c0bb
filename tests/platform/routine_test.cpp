// Step routines and the frame order: when each phase runs, and the promise that a routine which
// starts a tween of d seconds and waits d seconds finds it finished, however long the game runs.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;
using Log = std::vector<std::string>;

// Checks when step routines run within a frame and how they end. A behaviour owns each routine:
// starting it runs the body at once up to its first wait, and later frames resume it after the
// tweens have moved. Most tests write strings to a shared log and compare its order. Time moves
// only when a frame is stepped, by an exact number of ticks, so waits can be checked to the very
// frame. Ending the owner or its scene destroys a waiting routine together with the helpers it
// awaits.
std::string num(float v) { return Trace::num(v); }

// Owns the routines a test starts.
class Host : public Behaviour {};

// Names the object so that one test can have several hosts; add() gives back the base type, hence
// the cast.
Host& host(TestGame& g, const std::string& name = "Host") {
    return static_cast<Host&>(g->spawn(name).add(std::make_unique<Host>()));
}

// Writes every callback it gets, with the object's x as that phase sees it.
class Recorder : public Behaviour {
  public:
    Log* log = nullptr;
    std::string tag;
    bool load_on_update = false;
    void start() override { log->push_back(tag + " start"); }
    void update() override {
        log->push_back(tag + " update x=" + num(object().local_position().x));
        if (load_on_update) engine().load_scene("empty");
        // Cleared after one use, so that a later update does not ask for the load again.
        load_on_update = false;
    }
    void on_press() override { log->push_back(tag + " press"); }
    void on_drag() override { log->push_back(tag + " drag"); }
    void on_release() override { log->push_back(tag + " release"); }
};

Recorder& recorder(SceneObject& o, Log& log, const std::string& tag) {
    auto r = std::make_unique<Recorder>();
    // Filled in before the object takes the behaviour over, so that no callback can meet a null
    // log.
    r->log = &log;
    r->tag = tag;
    return static_cast<Recorder&>(o.add(std::move(r)));
}

Routine note_after(Log* log, double seconds, SceneObject* watched, Behaviour* remove) {
    co_await wait(seconds);
    // Taken before the removal, because the object is still needed after the behaviour has been
    // marked to go.
    SceneObject& other = remove->object();
    log->push_back("routine x=" + num(watched->local_position().x) +
                   " audio=" + std::to_string(other.audio->position()));
    other.remove(*remove);
    log->push_back("removed, still listed: " + std::to_string(other.behaviours().size()));
}

TEST(FrameOrder, PointerThenStartThenUpdateThenTweensThenRoutinesThenEndOfFrame) {
    TestGame g;
    Log log;
    SceneObject& a = g->spawn("A");
    a.collider = BoxCollider{};
    Recorder& ra = recorder(a, log, "A");
    SceneObject& other = g->spawn("Other");
    // Marked to survive the scene load at the end of the frame, so that its clock and behaviours
    // can still be read afterwards; A is not marked and goes.
    other.mark_survive();
    other.audio = AudioSource{};
    other.audio->length = to_ticks(10);
    g.frame();  // A's recorder starts
    // Drops what A wrote in its first frame, so that the log holds just the frame under test.
    log.clear();

    Recorder& rb = recorder(other, log, "B");  // starts in the next frame's phase 2
    rb.load_on_update = true;                  // the load waits for the end of the frame
    g->input().press({0, 0});
    g->input().release({0, 0});
    // Two units over two frames, linearly: one frame moves x to 1. The update therefore still sees
    // 0 and the routine, which runs after the tweens, sees 1.
    move_local_x(a, 2, 2.0 / 60).ease(Ease::Linear);
    other.audio->play();
    ra.start_routine("note", note_after(&log, 1.0 / 60, &a, &rb));
    ASSERT_TRUE(log.empty()) << "the routine waits before writing";
    const auto loads = g->scene_loads();

    g.frame();
    const Log want = {
        "A press",  // 1 pointer: press, drag, release
        "A drag",
        "A release",
        "B start",       // 2 start
        "A update x=0",  // 3 update sees the tweens of the frame before
        "B update x=0",
        "routine x=1 audio=0",       // 4 tweens advanced, 5 routine resumed; clocks not yet run
        "removed, still listed: 1",  // a removal waits for the end of the frame
    };
    EXPECT_EQ(log, want);
    // 6 end of frame: removal done, clocks run, and the scene asked for in update is in.
    EXPECT_TRUE(other.behaviours().empty());
    // The routine read 0 in this same frame, so the audio clock moved after it.
    EXPECT_EQ(other.audio->position(), TestGame::kStep);
    EXPECT_EQ(g->scene_loads(), loads + 1);
    EXPECT_EQ(g->find_any("A"), nullptr);
}

// --- the wait/tween invariant over a long run ----------------------------------------------

struct CycleStats {
    Ticks expected_gap = 0;
    long cycles = 0, unfinished = 0, late = 0;
};

// Tweens x back and forth between 0 and 1, each time waiting exactly the tween's duration.
Routine tween_then_wait(SceneObject* o, double d, Ease ease, CycleStats* s) {
    // The target goes 1, 0, 1 and so on, without end; the loop stops only when the game goes.
    for (float target = 1;; target = 1 - target) {
        Ticks began = o->engine().now();
        move_local_x(*o, target, d).ease(ease);
        co_await wait(d);
        ++s->cycles;
        // Compared exactly on purpose: a finished tween must land on its target, not merely near
        // it.
        if (o->local_position().x != target || o->engine().tweens().running_on(*o)) ++s->unfinished;
        if (o->engine().now() - began != s->expected_gap) ++s->late;
    }
}

class LongRun : public ::testing::TestWithParam<int> {};

TEST_P(LongRun, TweenOfDFinishedAfterWaitOfDForTenMinutes) {
    const int fps = GetParam();
    // The division has to leave no remainder, or the total checked after the run would fall short
    // of 601 seconds.
    const Ticks step = kTicksPerSecond / fps;
    struct Case {
        double d;
        Ease ease;
    };
    const Case cases[] = {
        {0.3, Ease::OutBack}, {0.25, Ease::OutBounce}, {1.0 / 7, Ease::OutQuad}, {0.5, Ease::Linear}};
    TestGame g;
    // Sized before the loop and not grown later, since the routines keep pointers into it.
    std::vector<CycleStats> stats(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Ticks d = to_ticks(cases[i].d);
        // Rounds d up to whole frames: 0.25 seconds at 30 frames a second is 7.5 steps, so the gap
        // is 8.
        stats[i].expected_gap = (d + step - 1) / step * step;  // the first frame at or after the due time
        // One object each, so that the tweens do not fight over the same x.
        Host& h = host(g, "H" + std::to_string(i));
        h.start_routine("cycle", tween_then_wait(&h.object(), cases[i].d, cases[i].ease, &stats[i]));
    }
    const long frames = 601L * fps;
    for (long f = 0; f < frames; ++f) g->step(step);

    EXPECT_EQ(g->now(), 601 * kTicksPerSecond);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("d=" + std::to_string(cases[i].d));
        // Only whole cycles count, so the division rounds down: at 30 frames a second a 0.5 second
        // cycle takes 15 frames, and 18030 frames hold 1202 of them.
        EXPECT_EQ(stats[i].cycles, frames * step / stats[i].expected_gap);
        EXPECT_EQ(stats[i].unfinished, 0);
        EXPECT_EQ(stats[i].late, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Fps, LongRun, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// --- starting, resuming, helpers ------------------------------------------------------------

Routine two_steps(Log* log, double seconds) {
    log->push_back("before");
    co_await wait(seconds);
    log->push_back("after");
}

TEST(Routines, StartRunsAtOnceUpToTheFirstWait) {
    TestGame g;
    Log log;
    Host& h = host(g);
    h.start_routine("r", two_steps(&log, 0.5));
    EXPECT_EQ(log, Log{"before"});
    EXPECT_EQ(g->routines().running(), 1u);
    // Stops one frame short of the due time, so that the next single frame is the one that resumes
    // it.
    g.run(0.5 - 1.0 / 60);
    EXPECT_EQ(log, Log{"before"});
    g.frame();
    EXPECT_EQ(log, (Log{"before", "after"}));
    EXPECT_EQ(g->routines().running(), 0u);

    // The log is passed as a parameter because a coroutine keeps copies of its parameters, while
    // captures would stay in the lambda object, which is gone after this statement.
    h.start_routine("none", [](Log* l) -> Routine {
        l->push_back("no wait");
        co_return;
    }(&log));
    EXPECT_EQ(log.back(), "no wait");
    EXPECT_EQ(g->routines().running(), 0u) << "a routine without a wait is over when start returns";
}

// The name is taken by value so that the routine's frame holds its own copy; a reference to the
// caller's temporary would dangle after the wait.
Routine named_wait(Log* log, std::string name, double seconds) {
    co_await wait(seconds);
    log->push_back(name);
}

TEST(Routines, ResumeInTheOrderTheyBeganWaitingNotByDueTime) {
    TestGame g;
    Log log;
    Host& h = host(g);
    h.start_routine("late", named_wait(&log, "began first, due later", 0.1));
    h.start_routine("early", named_wait(&log, "began second, due sooner", 0.05));
    g->step(to_ticks(0.1));  // one long frame: both are due
    EXPECT_EQ(log, (Log{"began first, due later", "began second, due sooner"}));
}

TEST(Routines, AWaitBegunWhileResumingIsLeftForALaterFrame) {
    TestGame g;
    int n = 0;
    host(g).start_routine("spin", [](int* count) -> Routine {
        for (;;) {
            ++*count;
            // Already due when it begins, so resuming it in the same pass would keep the frame
            // from ever ending. The start counts 1 and three frames add 3.
            co_await wait(0);
        }
    }(&n));
    EXPECT_EQ(n, 1);
    g.frames(3);
    EXPECT_EQ(n, 4) << "wait(0) resumes once a frame, never in the same pass";
}

Routine helper(Log* log, Engine* e, double seconds) {
    log->push_back("helper in t=" + Trace::num(e->time()));
    co_await wait(seconds);
    log->push_back("helper out t=" + Trace::num(e->time()));
}

Routine nested(Log* log, Engine* e) {
    co_await helper(log, e, 0.25);
    log->push_back("nested out");
}

Routine failing_helper() {
    co_await wait(0.1);
    throw std::runtime_error("spilt the glitter");
}

Routine outer(Log* log, Engine* e) {
    log->push_back("outer in");
    co_await helper(log, e, 0.5);
    log->push_back("outer on t=" + Trace::num(e->time()));
    // A helper that never waits is over at once, so the routine goes on in the same frame and the
    // time stays at 0.5.
    co_await [](Log* l) -> Routine {
        l->push_back("instant");
        co_return;
    }(log);
    log->push_back("after instant t=" + Trace::num(e->time()));
    // Two helpers deep: when the inner one ends at 0.75, both callers go on in that same frame.
    co_await nested(log, e);
    log->push_back("outer on t=" + Trace::num(e->time()));
    try {
        // An error thrown in a helper comes out of the co_await, so the waiting routine can catch
        // it like one from a plain call.
        co_await failing_helper();
    } catch (const std::runtime_error& err) {
        log->push_back(std::string("caught ") + err.what());
    }
}

TEST(Routines, AwaitingAHelperGoesOnTheFrameItFinishes) {
    TestGame g;
    Log log;
    host(g).start_routine("outer", outer(&log, &g.engine()));
    EXPECT_EQ(log, (Log{"outer in", "helper in t=0"}));
    // The waits add up to 0.5 + 0.25 + 0.1 seconds, so two seconds see the whole chain through.
    g.run(2);
    const Log want = {"outer in",   "helper in t=0",       "helper out t=0.5",        "outer on t=0.5",
                      "instant",    "after instant t=0.5", "helper in t=0.5",         "helper out t=0.75",
                      "nested out", "outer on t=0.75",     "caught spilt the glitter"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(g->routines().running(), 0u);
}

TEST(Routines, AnErrorIsNotSwallowed) {
    TestGame g;
    Host& h = host(g);
    // Thrown before any wait, so it comes straight out of start_routine.
    EXPECT_THROW(h.start_routine("now",
                                 []() -> Routine {
                                     throw std::runtime_error("at once");
                                     // Not reached, but without it the lambda would not be a
                                     // coroutine and would have no Routine to return.
                                     co_return;
                                 }()),
                 std::runtime_error);
    h.start_routine("later", failing_helper());
    g.run(0.1 - 1.0 / 60);
    // The helper throws only when resumed, so here the error comes out of the frame. The failed
    // routine must be dropped too, leaving nothing running or waiting.
    EXPECT_THROW(g.frame(), std::runtime_error);
    EXPECT_EQ(g->routines().running(), 0u);
    EXPECT_EQ(g->routines().waiting(), 0u);
}

// --- a routine ended while suspended ----------------------------------------------------------

struct Counted {
    int* destroyed;
    // Runs when the coroutine frame holding it is destroyed, so the count tells how many frames
    // were freed.
    ~Counted() { ++*destroyed; }
};

Routine suspended_helper(int* destroyed, bool* resumed) {
    Counted c{destroyed};
    co_await wait(5);
    *resumed = true;
}

Routine suspended(int* destroyed, bool* resumed) {
    Counted c{destroyed};
    // Suspended inside its helper, so ending this routine has to free two frames.
    co_await suspended_helper(destroyed, resumed);
    *resumed = true;
}

TEST(Routines, EndedWhileSuspendedFreesItsFramesAndNeverResumes) {
    enum class End { SceneLoad, BehaviourRemoved };
    for (End end : {End::SceneLoad, End::BehaviourRemoved}) {
        SCOPED_TRACE(end == End::SceneLoad ? "scene load" : "behaviour removed");
        TestGame g;
        int destroyed = 0;
        bool resumed = false;
        Host& h = host(g);
        h.start_routine("r", suspended(&destroyed, &resumed));
        // One second into a wait of five, so both routines are suspended and nothing has been
        // freed.
        g.run(1);
        ASSERT_EQ(destroyed, 0);
        if (end == End::SceneLoad) {
            g->load_scene("empty");
        } else {
            h.object().remove(h);
        }
        // The scene load and the removal both wait for the end of a frame, so one has to run
        // before the counts are read.
        g.frame();
        EXPECT_EQ(destroyed, 2) << "the routine's frame and its helper's";
        EXPECT_EQ(g->routines().running(), 0u);
        EXPECT_EQ(g->routines().waiting(), 0u);
        // Goes well past the five seconds, when a wait left behind would have resumed.
        g.run(10);
        EXPECT_FALSE(resumed);
    }
}

}  // namespace
}  // namespace mk
