#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace mk {

bool read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& out) {
    auto fail = [](const std::string& why) { throw std::runtime_error(why); };
    // Non-blocking: opening a fifo with no writer must not wait for one.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return false;
        fail(std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("it is not a regular file");
    }
    out.clear();
    // A byte past the limit tells a file that is too large (it may have grown after fstat).
    bool read = read_more(fd, limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1, out);
    int err = errno;
    if (!read || out.size() > limit) {
        ::close(fd);
        fail(!read ? std::strerror(err) : "it is larger than " + std::to_string(limit) + " bytes");
    }
    ::close(fd);
    return true;
}

bool read_more(int fd, std::size_t n, std::string& out) {
    char buf[4096];
    while (n > 0) {
        ssize_t got = ::read(fd, buf, std::min(n, sizeof buf));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buf, static_cast<std::size_t>(got));
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace mk
