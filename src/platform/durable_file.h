#pragma once
// Replacing a small file so that a game killed at any moment leaves the old or the new one,
// never a torn one: a fresh temporary file beside it, flushed to disk, renamed over it, and the
// folder flushed too.
#include <filesystem>
#include <string_view>

namespace mk {

// Throws std::runtime_error naming the file and the step that failed.
void write_durably(const std::filesystem::path& file, std::string_view text);

// Flushes a folder's entries (a rename in it) to disk. Returns 0 or the errno; a file system that
// cannot sync a folder (EINVAL) counts as done.
int sync_folder(const std::filesystem::path& dir);

// Moves a file that cannot be read aside (never deletes it): `file.corrupt-SECONDS`, or with a
// counter when that name is taken. Returns the new name, or empty when even that failed.
std::filesystem::path move_aside(const std::filesystem::path& file);

}  // namespace mk
