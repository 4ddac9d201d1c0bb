#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace mk {
class Engine;

// Loads every scene of the content and checks every name its behaviours declare they will look
// up; returns one line per problem ("scene: behaviour needs object 'Indication2'").
std::vector<std::string> validate_content(const std::vector<std::filesystem::path>& extra_roots);

// The same for the scene loaded in `engine`.
std::vector<std::string> check_scene_needs(Engine& engine);
}  // namespace mk
