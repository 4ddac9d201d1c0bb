/*
 * Reduces a game trace to the events worth comparing and reports where two such lists first part.
 * Lines are chosen by parsing them and looking their kind up in the trace event table, but they
 * are stored and compared as plain text, so even a different spelling of a number counts as a
 * difference. JSON is read again only when a difference is described, to name the object and
 * fields behind two differing state lines. Input that does not parse is skipped or shown as it
 * stands, without an exception.
 */
#include "golden/golden.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/trace_events.h"

namespace mk::golden {

namespace {
// With exceptions off, bad input gives a discarded value, for which is_object() is false. Callers
// rely on that check.
nlohmann::json parse(const std::string& line) { return nlohmann::json::parse(line, nullptr, false); }

// Where two "state" lines differ: the object, and each field with both values.
std::optional<std::string> state_difference(const std::string& expected, const std::string& got) {
    nlohmann::json e = parse(expected), g = parse(got);
    if (!e.is_object() || !g.is_object() || e.value("ev", "") != "state" || g.value("ev", "") != "state")
        return std::nullopt;
    std::string obj = e.value("obj", "");
    if (obj != g.value("obj", ""))
        return "expected a change of '" + obj + "', got one of '" + g.value("obj", "") + "' (at t " +
               e["t"].dump() + " and " + g["t"].dump() + ")";
    std::string out = "'" + obj + "' at t " + e["t"].dump() + ":";
    if (e["t"] != g["t"]) out += " (got it at t " + g["t"].dump() + ")";
    // This loop finds fields that changed or are gone from the got line, and the next one finds
    // fields only the got line has. For pos [1,2,0] against [1.5,2,0] it adds " pos expected
    // [1,2,0], got [1.5,2,0]".
    for (const auto& [field, value] : e.items())
        if (field != "t" && field != "obj" && (!g.contains(field) || g[field] != value))
            out += " " + field + " expected " + value.dump() + ", got " +
                   (g.contains(field) ? g[field].dump() : "no change");
    for (const auto& [field, value] : g.items())
        if (!e.contains(field)) out += " " + field + " expected no change, got " + value.dump();
    return out;
}
}  // namespace

bool kept(std::string_view line) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!event.is_object() || !event.contains("t") || !event.contains("ev") || !event["ev"].is_string())
        return false;
    // Ads, links and warnings are left out: they are not the recipe's doing.
    const TraceEventKind* kind = find_trace_event_kind(event["ev"].get<std::string>());
    return kind && kind->golden;
}

std::vector<std::string> filter(std::istream& trace) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(trace, line);)
        if (kept(line)) lines.push_back(line);
    return lines;
}

std::optional<Difference> first_difference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& got) {
    // Going up to the longer length makes a missing or extra tail a difference instead of a match.
    std::size_t n = std::max(expected.size(), got.size());
    for (std::size_t i = 0; i < n; ++i) {
        bool has_e = i < expected.size(), has_g = i < got.size();
        if (has_e && has_g && expected[i] == got[i]) continue;
        Difference d{i + 1, std::nullopt, std::nullopt, std::nullopt};
        if (has_e) d.expected = expected[i];
        if (has_g) d.got = got[i];
        // Every earlier index held equal lines on both sides, so expected[i - 1] exists even when
        // expected ends at i.
        if (i > 0) d.before = expected[i - 1];
        return d;
    }
    return std::nullopt;
}

std::string describe(const Difference& d, const std::string& golden_file) {
    std::string out =
        golden_file + ":" + std::to_string(d.line) + ": the trace differs from its golden file\n";
    // The state line needs both sides, so it is left out when either list has ended.
    if (d.expected && d.got)
        if (auto state = state_difference(*d.expected, *d.got)) out += "  state:    " + *state + "\n";
    if (d.before) out += "  after:    " + *d.before + "\n";
    out += "  expected: " + (d.expected ? *d.expected : "(the end of the trace)") + "\n";
    out += "  got:      " + (d.got ? *d.got : "(the end of the trace)") + "\n";
    return out;
}

}  // namespace mk::golden
