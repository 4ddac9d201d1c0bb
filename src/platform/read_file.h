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

// Appends up to `n` more bytes of the open file `fd` to `out`, fewer where the file ends. False on a
// read error (errno says which); what was read before it stays in `out`.
bool read_more(int fd, std::size_t n, std::string& out);

}  // namespace mk
