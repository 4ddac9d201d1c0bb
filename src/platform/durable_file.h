#pragma once
// Replacing a small file so that a game killed at any moment leaves the old or the new one,
// never a torn one: a fresh temporary file beside it, flushed to disk, renamed over it, and the
// folder flushed too.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

// Throws std::runtime_error naming the file and the step that failed.
void write_durably(const std::filesystem::path& file, std::string_view text);

// A frame must not wait on the disk, and flushing a file can take a busy disk hundreds of
// milliseconds. From this call on, write_durably() writes the temporary file at once (and throws
// for what fails there, as before) and leaves flushing it, the rename and the folder's flush to a
// helper thread, in the order the writes were made. False where no thread can start: there writes
// stay whole and synchronous.
bool write_durably_in_background();
// True while a write has not reached the disk yet.
bool durable_writes_pending();
// Until every write made so far is on disk (or failed).
void wait_for_durable_writes();
struct DurableWriteFailure {
    std::filesystem::path file;
    std::string message;  // names the file and the step
};
// What failed on the helper thread since the last call.
std::vector<DurableWriteFailure> take_durable_write_failures();
// Called on the helper thread each time the last pending write is done; empty: nothing.
void on_durable_writes_done(std::function<void()> done);

// Flushes a folder's entries (a rename in it) to disk. Returns 0 or the errno; a file system that
// cannot sync a folder (EINVAL) counts as done.
int sync_folder(const std::filesystem::path& dir);

// Moves a file that cannot be read aside (never deletes it): `file.corrupt-SECONDS`, or with a
// counter when that name is taken. Returns the new name, or empty when even that failed.
std::filesystem::path move_aside(const std::filesystem::path& file);

}  // namespace mk
