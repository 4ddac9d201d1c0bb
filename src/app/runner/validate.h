#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mk {
// Loads every scene of the content and returns one line per problem ("scene: what is missing").
std::vector<std::string> validate_content(const std::vector<std::filesystem::path>& extra_roots);
}  // namespace mk
