#pragma once
// Golden traces: what a recipe scenario did and when (its sounds, particles, routines, drops,
// keys, taps and scene loads, from the game's --trace), kept in tests/golden/ and compared
// line by line, so a change to a recipe's steps shows as the first line that differs.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk::golden {

// Whether a trace line is one a golden trace keeps; lines that are not trace events are not.
bool kept(std::string_view line);
// The kept lines of a trace, as the game wrote them.
std::vector<std::string> filter(std::istream& trace);

struct Difference {
    std::size_t line;                          // 1-based, in the golden file
    std::optional<std::string> expected, got;  // nullopt past the end of that side
    std::optional<std::string> before;         // the last line both agree on
};
std::optional<Difference> first_difference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& got);
// "FILE:LINE: the trace differs from its golden file\n  after: ...\n  expected: ...\n  got: ..."
std::string describe(const Difference& d, const std::string& golden_file);

}  // namespace mk::golden
