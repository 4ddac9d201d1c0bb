#pragma once
// Every kind of trace event, with its fields: the one table that the trace checks each event
// against, that the golden tool keeps its kinds from, and that docs/automation.md lists (a test
// holds them together). A new kind is a new row here and in the doc.
#include <span>
#include <string_view>
#include <vector>

namespace mk {

struct TraceEventKind {
    std::string_view name;
    std::vector<std::string_view> fields;         // always there, in this order
    std::vector<std::string_view> optional = {};  // there only where they apply
    bool golden = false;  // kept by golden traces: what a recipe does (not adverts, links, warnings)
};

std::span<const TraceEventKind> trace_event_kinds();
const TraceEventKind* find_trace_event_kind(std::string_view name);

}  // namespace mk
