#pragma once
// A scratch folder of the fuzz target's own, so that targets run side by side.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace mk::fuzz {

inline std::filesystem::path scratch_dir(const std::string& target) {
    auto dir =
        std::filesystem::temp_directory_path() / ("mk_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace mk::fuzz
