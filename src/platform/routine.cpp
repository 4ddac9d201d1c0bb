/*
 * Starts, resumes and ends coroutine routines, keyed by ids handed out in increasing order.
 * start() records a routine in roots_ and by_owner_ and runs it; a wait it reaches comes back
 * through add_wait() into a heap, from which resume_due() takes what is due. Whatever ends a
 * routine goes through destroy(), which keeps both maps, the heap and live_waits_ in step.
 */
#include "platform/routine.h"

#include <algorithm>

namespace mk {

std::uint64_t Scheduler::start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    auto* record = new RoutineRoot{next_id_++, this};
    h.promise().root = record;
    // finish_if_done() may delete the record, yet its id is still to be returned.
    std::uint64_t id = record->id;
    // Registered before resume(), since a first wait reached in there looks its root up in
    // add_wait().
    roots_.emplace(id, Root{record, h, owner});
    by_owner_[owner].insert(id);
    h.resume();
    finish_if_done(id);
    return id;
}

void Scheduler::add_wait(std::coroutine_handle<> h, RoutineRoot* root, Ticks due) {
    if (Root* r = find_root(root->id)) r->waiting = true;
    waits_.push_back({next_seq_++, due, h, root->id});
    std::push_heap(waits_.begin(), waits_.end(), Later{});
    ++live_waits_;
}

Scheduler::Root* Scheduler::find_root(std::uint64_t id) {
    auto it = roots_.find(id);
    return it == roots_.end() ? nullptr : &it->second;
}

void Scheduler::finish_if_done(std::uint64_t root_id) {
    Root* r = find_root(root_id);
    if (!r || !r->handle.done()) return;
    // Taken out before destroy(), as the promise that holds it goes with the frame.
    std::exception_ptr error = r->handle.promise().error;
    destroy(root_id);
    if (error) std::rethrow_exception(error);
}

void Scheduler::resume_due() {
    Ticks now = clock_.now();
    std::vector<Wait> due;
    // All due waits leave the heap before one is resumed, so a wait of 0 seconds begun in this
    // pass stays for the next call.
    while (!waits_.empty() && waits_.front().due <= now) {
        std::pop_heap(waits_.begin(), waits_.end(), Later{});
        due.push_back(waits_.back());
        waits_.pop_back();
    }
    // In the order in which they began waiting.
    std::sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) { return a.seq < b.seq; });
    for (const Wait& w : due) {
        // A routine ended before its turn (its scene is going) is skipped.
        Root* r = find_root(w.root_id);
        if (!r) continue;
        r->waiting = false;
        --live_waits_;
        w.handle.resume();
        finish_if_done(w.root_id);
    }
}

void Scheduler::destroy(std::uint64_t id) {
    auto it = roots_.find(id);
    if (it == roots_.end()) return;
    Root r = it->second;
    // The entry goes before the frame, so destructors run by the frame's end already find the
    // routine gone.
    roots_.erase(it);
    if (auto owned = by_owner_.find(r.owner); owned != by_owner_.end()) {
        owned->second.erase(id);
        if (owned->second.empty()) by_owner_.erase(owned);
    }
    if (r.waiting) --live_waits_;
    r.handle.destroy();
    delete r.record;
    // Once most of the heap is waits of ended routines, it is rebuilt without them.
    if (waits_.size() > 64 && waits_.size() > 2 * live_waits_) {
        std::erase_if(waits_, [&](const Wait& w) { return !roots_.contains(w.root_id); });
        std::make_heap(waits_.begin(), waits_.end(), Later{});
    }
}

void Scheduler::stop(std::vector<std::uint64_t> ids) {
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids) destroy(id);
}

void Scheduler::stop_owned_by(const Behaviour* owner) {
    auto it = by_owner_.find(owner);
    if (it == by_owner_.end()) return;
    stop(std::vector<std::uint64_t>(it->second.begin(), it->second.end()));
}

void Scheduler::stop_all() {
    std::vector<std::uint64_t> ids;
    ids.reserve(roots_.size());
    for (const auto& [id, r] : roots_) ids.push_back(id);
    stop(std::move(ids));
}

}  // namespace mk
