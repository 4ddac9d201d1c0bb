#pragma once
// Step routines: C++20 coroutines that wait fixed times of game time.
//
//   Routine Foo::bake() {
//       move(find("Oven"), {0, 1}, 0.3f);
//       co_await wait(0.3);
//       co_await pop(find("Bowl"));   // a helper routine, awaited on purpose
//   }
//
// Starting a routine runs it at once up to its first wait. Every routine belongs to the
// behaviour that started it and ends with its scene; a routine destroyed while suspended
// frees its frame (and those of the helpers it awaits).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/clock.h"

// Handing over from one routine to the next is a tail call, which WebAssembly before clang 15
// cannot compile (and its -mtail-call miscompiles): there the awaiting routine is resumed
// directly, at the cost of stack depth for chains of helpers.
#if defined(__EMSCRIPTEN__) && defined(__clang_major__) && __clang_major__ < 15
#define MK_ROUTINE_DIRECT_RESUME 1
#else
#define MK_ROUTINE_DIRECT_RESUME 0
#endif

namespace mk {

class Behaviour;
class Scheduler;

struct RoutineRoot {
    std::uint64_t id = 0;
    Scheduler* scheduler = nullptr;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineRoot* root = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#if MK_ROUTINE_DIRECT_RESUME
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) c.resume();
            }
#else
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a helper: the caller goes on when it has finished.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
#if MK_ROUTINE_DIRECT_RESUME
    void await_suspend(Handle caller) {
        h_.promise().root = caller.promise().root;
        h_.promise().continuation = caller;
        h_.resume();
    }
#else
    std::coroutine_handle<> await_suspend(Handle caller) {
        h_.promise().root = caller.promise().root;
        h_.promise().continuation = caller;
        return h_;
    }
#endif
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Resumes waiting routines in the order in which they began waiting. Every operation costs
// O(1) or O(log n) a routine, so thousands of routines that wake in one frame, or a scene that
// ends with thousands running, cost no more than linear time.
class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { stop_all(); }

    // Runs `routine` at once up to its first wait and returns its id (0 for an empty routine);
    // rethrows what it threw.
    std::uint64_t start(Behaviour* owner, Routine routine);
    // Resumes every routine whose wait is due now; waits begun meanwhile are left for later frames.
    void resume_due();
    void stop_owned_by(const Behaviour* owner);
    template <class Keep>
    void stop_unless(Keep keep) {
        std::vector<std::uint64_t> ids;
        for (const auto& [id, r] : roots_)
            if (!keep(r.owner)) ids.push_back(id);
        stop(std::move(ids));
    }
    void stop_all();
    std::size_t running() const { return roots_.size(); }
    bool is_running(std::uint64_t id) const { return roots_.contains(id); }
    std::size_t waiting() const { return live_waits_; }

    Ticks now() const { return clock_.now(); }
    void add_wait(std::coroutine_handle<> h, RoutineRoot* root, Ticks due);

  private:
    struct Root {
        RoutineRoot* record;
        Routine::Handle handle;
        Behaviour* owner;
        bool waiting = false;
    };
    struct Wait {
        std::uint64_t seq;
        Ticks due;
        std::coroutine_handle<> handle;
        std::uint64_t root_id;
    };
    // The heap's top is the earliest due, and among those the earliest begun.
    struct Later {
        bool operator()(const Wait& a, const Wait& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    void destroy(std::uint64_t id);
    // Ends these routines, in the order they were started.
    void stop(std::vector<std::uint64_t> ids);
    void finish_if_done(std::uint64_t root_id);
    Root* find_root(std::uint64_t id);

    std::unordered_map<std::uint64_t, Root> roots_;
    std::unordered_map<const Behaviour*, std::unordered_set<std::uint64_t>> by_owner_;
    // Waits of routines that were ended stay in the heap until they come up (or the heap is
    // rebuilt without them); `live_waits_` counts the others.
    std::vector<Wait> waits_;
    const Clock& clock_;
    std::size_t live_waits_ = 0;
    std::uint64_t next_id_ = 1, next_seq_ = 1;
};

struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineRoot* root = h.promise().root;
        root->scheduler->add_wait(h, root, root->scheduler->now() + to_ticks(seconds));
    }
    void await_resume() const noexcept {}
};

// co_await wait(0.3);
inline WaitAwaiter wait(double seconds) { return {seconds}; }

}  // namespace mk
