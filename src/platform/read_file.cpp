#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            fail(std::strerror(err));
        }
        out.append(buf, static_cast<std::size_t>(n));
        // Checked as it is read: the file may grow after fstat.
        if (out.size() > limit) {
            ::close(fd);
            fail("it is larger than " + std::to_string(limit) + " bytes");
        }
    }
    ::close(fd);
    return true;
}

}  // namespace mk
