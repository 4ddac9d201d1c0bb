/*
 * Opens the file as a descriptor and makes it a stdio stream only at the end, so the checks apply
 * to the very file that was opened, not to its name looked up again. A failure after the open
 * closes the descriptor before it throws.
 */
#include "app/runner/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace mk {

OutputFile open_output_file(const std::string& path) {
    // With O_NONBLOCK, opening a fifo that has no reader fails at once instead of waiting.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        throw std::runtime_error(
            "cannot write '" + path +
            "': " + (err == ELOOP ? "it is a symbolic link, not written through" : std::strerror(err)));
    }
    struct stat st {};
    // Truncated only once it is known to be a plain file of ours to replace.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot write '" + path + "': it is not a regular file");
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        throw std::runtime_error("cannot write '" + path + "': " + std::strerror(errno));
    }
    return OutputFile(f);
}

}  // namespace mk
