#include "platform/routine.h"

#include <algorithm>

namespace mk {

std::uint64_t Scheduler::start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    auto* record = new RoutineRoot{next_id_++, this};
    h.promise().root = record;
    roots_.push_back({record, h, owner});
    std::uint64_t id = record->id;
    h.resume();
    finish_if_done(id);
    return id;
}

void Scheduler::add_wait(std::coroutine_handle<> h, RoutineRoot* root, Ticks due) {
    waits_.push_back({next_seq_++, due, h, root->id});
}

Scheduler::Root* Scheduler::find_root(std::uint64_t id) {
    for (auto& r : roots_)
        if (r.handle && r.record->id == id) return &r;
    return nullptr;
}

void Scheduler::finish_if_done(std::uint64_t root_id) {
    Root* r = find_root(root_id);
    if (!r || !r->handle.done()) return;
    std::exception_ptr error = r->handle.promise().error;
    destroy(*r);
    compact();
    if (error) std::rethrow_exception(error);
}

void Scheduler::resume_due() {
    Ticks now = clock_.now();
    // Waits are appended in the order they began, so a pass over the list is that order.
    std::vector<Wait> due;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < waits_.size(); ++i) {
        if (waits_[i].due <= now)
            due.push_back(waits_[i]);
        else
            waits_[keep++] = waits_[i];
    }
    waits_.resize(keep);
    for (const Wait& w : due) {
        // A routine ended by an earlier resume of this pass (its scene is going) is skipped.
        if (!find_root(w.root_id)) continue;
        w.handle.resume();
        finish_if_done(w.root_id);
    }
}

void Scheduler::destroy(Root& r) {
    std::uint64_t id = r.record->id;
    std::erase_if(waits_, [id](const Wait& w) { return w.root_id == id; });
    r.handle.destroy();
    r.handle = {};
    delete r.record;
    r.record = nullptr;
}

void Scheduler::compact() {
    std::erase_if(roots_, [](const Root& r) { return !r.handle; });
}

void Scheduler::stop_owned_by(const Behaviour* owner) {
    for (auto& r : roots_)
        if (r.handle && r.owner == owner) destroy(r);
    compact();
}

void Scheduler::stop_all() {
    for (auto& r : roots_)
        if (r.handle) destroy(r);
    compact();
}

bool Scheduler::is_running(std::uint64_t id) const {
    return std::any_of(roots_.begin(), roots_.end(), [id](const Root& r) { return r.handle && r.record->id == id; });
}

std::size_t Scheduler::running() const {
    return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), [](const Root& r) { return r.handle; }));
}

}  // namespace mk
