// Golden traces: which events they keep, and how the first difference is found and shown.
#include "golden/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace mk::golden {
namespace {

// Thirteen lines go in and eight come out. The ad, warning and url lines are well-formed events
// dropped for their kind, the plain text line does not parse, and the last sound has no "t".
TEST(GoldenTrace, KeepsWhatTheRecipeDoesAndDropsTheRest) {
    std::istringstream trace(
        R"({"t":0.0000,"ev":"scene","name":"Title"}
{"t":0.5000,"ev":"ad","kind":"banner","shown":true}
{"t":0.5000,"ev":"sound","obj":"Bg_Sound","action":"play"}
makeup_kitchen: not an event
{"t":1.0000,"ev":"warning","text":"cannot load scene 'X'"}
{"t":1.2000,"ev":"particles","obj":"Sparkles","action":"play","material":"Blushon/Sparkle"}
{"t":1.5000,"ev":"url","url":"https://store.example.com/"}
{"t":2.0000,"ev":"tap","obj":"Next","message":"next"}
{"t":2.0000,"ev":"routine","behaviour":"Blushon_Making_Script","name":"next"}
{"t":2.3000,"ev":"drop","obj":"Wax","result":"hit","handler":"_wax_drag"}
{"t":2.3000,"ev":"key","key":"eyeshade","value":1}
{"t":2.4000,"ev":"state","obj":"Wax","pos":[1,2,0]}
{"ev":"sound","obj":"no time"}
)");
    std::vector<std::string> kept = filter(trace);
    std::vector<std::string> evs;
    // Cutting each line at its "ev" key lets the count below test a prefix. A kept line without
    // that key would make substr throw, since find would return npos.
    for (const auto& line : kept) evs.push_back(line.substr(line.find("\"ev\":")));
    EXPECT_EQ(kept.size(), 8u);
    // One match for each of eight kinds, together with the size of 8, leaves no room for any other
    // event among the kept lines.
    for (const char* ev : {"scene", "sound", "particles", "tap", "routine", "drop", "key", "state"})
        EXPECT_EQ(
            std::count_if(evs.begin(), evs.end(),
                          [&](const std::string& e) { return e.starts_with("\"ev\":\"" + std::string(ev)); }),
            1)
            << ev;
    // The ad before it is dropped, so the sound moves up to index 1. Comparing the whole text
    // shows the line is not written anew from parsed JSON, which would turn 0.5000 into 0.5.
    EXPECT_EQ(kept[1], R"({"t":0.5000,"ev":"sound","obj":"Bg_Sound","action":"play"})") << "kept as written";
}

TEST(GoldenTrace, TheFirstDifferenceNamesItsLineAndBothSides) {
    const std::vector<std::string> golden{"a", "b", "c"};
    struct Case {
        const char* what;
        std::vector<std::string> got;
        std::size_t line;
        std::optional<std::string> expected, seen, before;
    };
    const Case cases[] = {
        {"a changed line", {"a", "B", "c"}, 2, "b", "B", "a"},
        {"a changed first line", {"A", "b", "c"}, 1, "a", "A", std::nullopt},
        {"a line missing at the end", {"a", "b"}, 3, "c", std::nullopt, "b"},
        {"a line more at the end", {"a", "b", "c", "d"}, 4, std::nullopt, "d", "c"},
        {"a line missing in the middle", {"a", "c"}, 2, "b", "c", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Difference> d = first_difference(golden, c.got);
        // The checks below dereference d, so the test has to stop here when no difference was
        // found.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->line, c.line);
        EXPECT_EQ(d->expected, c.expected);
        EXPECT_EQ(d->got, c.seen);
        EXPECT_EQ(d->before, c.before);
    }
    EXPECT_FALSE(first_difference(golden, golden));
    EXPECT_FALSE(first_difference({}, {}));

    std::string text = describe(*first_difference(golden, {"a", "b"}), "tests/golden/x.jsonl");
    EXPECT_TRUE(text.starts_with("tests/golden/x.jsonl:3: ")) << text;
    EXPECT_NE(text.find("expected: c\n"), std::string::npos) << text;
    EXPECT_NE(text.find("got:      (the end of the trace)\n"), std::string::npos) << text;
}

// A tween made faster shows first in the state between the events: the report names the object
// and the field.
TEST(GoldenTrace, ADifferentStateNamesTheObjectAndTheField) {
    const std::vector<std::string> golden{R"({"t":1.1000,"ev":"state","obj":"Wax","pos":[1,2,0]})"};
    struct Case {
        const char* what;
        std::string got, expected_text;
    };
    // The expected texts hold parsed values, so 1.1000 reads 1.1. A field is compared whole: one
    // changed coordinate prints both pos arrays. When the objects differ, their fields are not
    // compared at all.
    const Case cases[] = {
        {"a field", R"({"t":1.1000,"ev":"state","obj":"Wax","pos":[1.5,2,0]})",
         "state:    'Wax' at t 1.1: pos expected [1,2,0], got [1.5,2,0]"},
        {"a field more", R"({"t":1.1000,"ev":"state","obj":"Wax","pos":[1,2,0],"alpha":0.5})",
         "alpha expected no change, got 0.5"},
        {"another object", R"({"t":1.1000,"ev":"state","obj":"Bowl","pos":[1,2,0]})",
         "expected a change of 'Wax', got one of 'Bowl'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = describe(*first_difference(golden, {c.got}), "g.jsonl");
        EXPECT_NE(text.find(c.expected_text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace mk::golden
