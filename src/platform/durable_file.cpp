#include "platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& file, const std::string& step, int err) {
    throw std::runtime_error("cannot save " + file.string() + " (" + step +
                             "): " + std::generic_category().message(err));
}

int write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

void write_durably(const fs::path& file, std::string_view text) {
    static std::atomic<unsigned> sequence{0};
    fs::path dir = file.parent_path();
    fs::path tmp;
    int fd = -1;
    // Created exclusively and never through a symlink: nothing else in the folder is written through.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = file;
        tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(sequence.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) fail(file, "creating " + tmp.string(), errno);
    auto undo = [&](const char* step, int err) {
        ::unlink(tmp.c_str());
        fail(file, std::string(step) + " " + tmp.string(), err);
    };
    if (int err = write_all(fd, text)) {
        ::close(fd);
        undo("writing", err);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        undo("syncing", err);
    }
    if (::close(fd) != 0) undo("closing", errno);
    if (::rename(tmp.c_str(), file.c_str()) != 0) undo("renaming", errno);
    if (int err = sync_folder(dir.empty() ? fs::path(".") : dir))
        fail(file, "syncing folder " + dir.string(), err);
}

int sync_folder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Some file systems cannot sync a folder (EINVAL); there the rename is as durable as it gets.
    int err = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return err;
}

fs::path move_aside(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    for (int n = 0; n < 100; ++n) {
        fs::path to = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(to, ec)) continue;
        fs::rename(file, to, ec);
        if (!ec) return to;
        return {};
    }
    return {};
}

}  // namespace mk
