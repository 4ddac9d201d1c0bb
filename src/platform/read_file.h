#pragma once
// Reads a whole file that the game was pointed at (settings, a scenario): only a regular file, and
// only up to a size limit, so that a fifo, /dev/zero or a huge file is an error rather than a hang
// or all of memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace mk {

// False when `path` does not exist. Throws std::runtime_error saying why (without the path) when it
// is not a regular file, is larger than `limit` bytes, or cannot be read.
bool read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& out);

}  // namespace mk
