/*
 * Builds the table of trace event kinds once and answers lookups by name from it. The lookup walks
 * the same span that callers get, so both see the same rows in the same order.
 */
#include "platform/trace_events.h"

namespace mk {

std::span<const TraceEventKind> trace_event_kinds() {
    // A function-local static is built on the first call and lives until the program ends. The
    // returned span and the pointers into it stay valid because this vector is const and never
    // grows.
    static const std::vector<TraceEventKind> kinds = {
        {.name = "scene", .fields = {"name"}, .golden = true},
        {.name = "key", .fields = {"key", "value"}, .golden = true},
        {.name = "sound", .fields = {"obj", "action"}, .golden = true},
        {.name = "particles", .fields = {"obj", "action"}, .optional = {"material"}, .golden = true},
        {.name = "url", .fields = {"url"}},
        {.name = "ad", .fields = {"kind", "shown"}},
        {.name = "tap", .fields = {"obj", "message"}, .golden = true},
        {.name = "drop", .fields = {"obj", "result", "handler"}, .golden = true},
        {.name = "routine", .fields = {"behaviour", "name"}, .golden = true},
        {.name = "gate", .fields = {"action"}},
        {.name = "warning", .fields = {"text"}},
        {.name = "paint", .fields = {"zone", "coverage"}, .golden = true},
        {.name = "zone_done", .fields = {"zone"}, .golden = true},
        {.name = "picture", .fields = {"file"}, .golden = true},
        {.name = "state",
         .fields = {"obj"},
         .optional = {"active", "alpha", "collider", "drag", "emitting", "order", "playing", "pos", "rot",
                      "scale", "shown", "sprite", "tap", "text"},
         .golden = true},
    };
    return kinds;
}

// Exact, case-sensitive match, row by row. A name not in the table gives null, so test the result
// before using it.
const TraceEventKind* find_trace_event_kind(std::string_view name) {
    for (const TraceEventKind& k : trace_event_kinds())
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace mk
