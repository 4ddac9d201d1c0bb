/*
 * Passes lines to the writer or queues them, under one mutex.
 */
#include "app/runner/trace_output.h"

namespace mk {

void TraceOutput::line(const std::string& text) {
    std::lock_guard lock(mutex_);
    // A non-empty queue also holds new lines, which would otherwise overtake older ones.
    if (!held_.empty() || holding_())
        held_.push_back(text);
    else
        write_(text);
}

void TraceOutput::release() {
    std::lock_guard lock(mutex_);
    if (held_.empty() || holding_()) return;
    for (const std::string& text : held_) write_(text);
    held_.clear();
}

}  // namespace mk
