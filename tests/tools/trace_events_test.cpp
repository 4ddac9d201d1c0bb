// The table of trace event kinds, the trace and docs/automation.md agree.
#include "platform/trace_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "platform/trace.h"

namespace mk {
namespace {

// The doc's trace table: each kind and the fields its row names in backticks.
std::map<std::string, std::set<std::string>> documented_kinds() {
    std::ifstream doc(std::filesystem::path(MK_TEST_FIXTURES) / "../../docs/automation.md");
    std::map<std::string, std::set<std::string>> kinds;
    // Only rows between the exact heading "## Trace" and the next "## " heading count. A "### "
    // heading does not end the section, because its third character is not a space.
    bool in_trace = false;
    // A row such as "| `sound` | `obj`, `action` |" gives sound the fields obj and action. The
    // table's header and separator rows have no name in backticks in the first cell, so they do
    // not match.
    const std::regex row(R"(^\| `([a-z_]+)` \|(.*)\|$)"), word("`([a-z_]+)`");
    for (std::string line; std::getline(doc, line);) {
        if (line.starts_with("## ")) in_trace = line == "## Trace";
        std::smatch m;
        if (!in_trace || !std::regex_match(line, m, row)) continue;
        std::set<std::string>& fields = kinds[m[1]];
        // The iterator below keeps pointing into this string, so it needs a named copy that
        // outlives the loop.
        const std::string rest = m[2];
        for (std::sregex_iterator it(rest.begin(), rest.end(), word), end; it != end; ++it)
            fields.insert((*it)[1]);
    }
    return kinds;
}

TEST(TraceEventKinds, AreTheOnesTheDocListsWithTheSameFields) {
    auto documented = documented_kinds();
    // Without this stop, a renamed heading would show up as one missing row for every kind.
    ASSERT_FALSE(documented.empty()) << "no trace table under '## Trace' in docs/automation.md";
    for (const TraceEventKind& k : trace_event_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        auto row = documented.find(std::string(k.name));
        ASSERT_NE(row, documented.end()) << "docs/automation.md has no row for it";
        // Required and optional fields go into one set, because the doc's rows are read without
        // telling them apart.
        std::set<std::string> fields(k.fields.begin(), k.fields.end());
        fields.insert(k.optional.begin(), k.optional.end());
        EXPECT_EQ(row->second, fields);
        // Matched rows are taken out, so what is left after the loop is documented but absent from
        // the table.
        documented.erase(row);
    }
    for (const auto& [name, fields] : documented)
        ADD_FAILURE() << "the doc lists '" << name << "', the table not";
}

TEST(TraceEventKinds, TheTraceRefusesAKindOrAFieldTheTableLacks) {
    Clock clock;
    Trace trace(clock);
    std::vector<std::string> lines;
    trace.set_sink([&](const std::string& l) { lines.push_back(l); });
    // The last call below passes obj without action and must throw, so leaving out a required
    // field is refused just like an unknown kind.
    trace.event("sound", {{"obj", Trace::str("Bg_Sound")}, {"action", Trace::str("play")}});
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_THROW(trace.event("sounds", {{"obj", Trace::str("Bg_Sound")}}), std::logic_error);
    EXPECT_THROW(trace.event("sound", {{"obj", Trace::str("Bg_Sound")}, {"volume", "1"}}), std::logic_error);
    EXPECT_THROW(trace.event("sound", {{"obj", Trace::str("Bg_Sound")}}), std::logic_error);
}

}  // namespace
}  // namespace mk
