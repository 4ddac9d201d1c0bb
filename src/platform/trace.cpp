/*
 * Builds each event as one line of JSON and hands it to the sink. event() first has check()
 * compare the kind and field names with the table, then joins the parts in the caller's order.
 * Field values are pasted in as they are, so callers encode them beforehand, text with str().
 */
#include "platform/trace.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/trace_events.h"

namespace mk {

std::string Trace::str(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void Trace::check(std::string_view ev, const std::vector<Field>& fields) {
    const TraceEventKind* kind = find_trace_event_kind(ev);
    if (!kind)
        throw std::logic_error("trace event '" + std::string(ev) + "' is not in the table of event kinds");
    // A kind with two required fields and an event giving one of them ends with 1 against 2 and
    // throws; optional fields are not counted.
    std::size_t required = 0;
    for (const auto& field : fields) {
        const auto& k = field.first;  // named, not bound: clang 14 cannot capture a structured binding
        auto listed = [&](const std::vector<std::string_view>& names) {
            return std::find(names.begin(), names.end(), k) != names.end();
        };
        if (listed(kind->fields))
            ++required;
        else if (!listed(kind->optional))
            throw std::logic_error("trace event '" + std::string(ev) + "' has no field '" + k + "'");
    }
    if (required != kind->fields.size())
        throw std::logic_error("trace event '" + std::string(ev) + "' lacks one of its fields");
}

std::string Trace::num(double v) {
    char buf[32];
    // Six significant digits: 0.25 stays 0.25, while 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void Trace::event(std::string_view ev, std::initializer_list<Field> fields) {
    event(ev, std::vector<Field>(fields));
}

void Trace::event(std::string_view ev, const std::vector<Field>& fields) {
    // Without a sink the check is skipped too, so a wrong event throws only while tracing is on.
    if (!sink_) return;
    check(ev, fields);
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", clock_.seconds());
    std::string line = "{\"t\":";
    line += t;
    line += ",\"ev\":";
    line += str(ev);
    for (const auto& [k, v] : fields) {
        line += ",";
        line += str(k);
        line += ":";
        line += v;
    }
    line += "}";
    sink_(line);
}

}  // namespace mk
