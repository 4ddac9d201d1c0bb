#include "platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// A replacement whose temporary file is written: what is left is to flush it to disk, rename it
// over the file and flush the folder.
struct Replacement {
    fs::path file, tmp;
    int fd;
};

// Throws as write_durably() says; the temporary file is gone when it does.
void finish(const Replacement& r) {
    auto undo = [&](const char* step, int err) {
        ::unlink(r.tmp.c_str());
        fail(r.file, std::string(step) + " " + r.tmp.string(), err);
    };
    if (::fsync(r.fd) != 0) {
        int err = errno;
        ::close(r.fd);
        undo("syncing", err);
    }
    if (::close(r.fd) != 0) undo("closing", errno);
    if (::rename(r.tmp.c_str(), r.file.c_str()) != 0) undo("renaming", errno);
    fs::path dir = r.file.parent_path();
    if (int err = sync_folder(dir.empty() ? fs::path(".") : dir))
        fail(r.file, "syncing folder " + dir.string(), err);
}

// The helper thread that finishes replacements in the order they were made. A replacement of a
// file that a later one in the queue replaces again is dropped unfinished: only the last text of a
// file needs to reach the disk.
class Background {
  public:
    static Background& get() {
        static Background b;
        return b;
    }
    ~Background() {
        {
            std::unique_lock lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    bool start() {
        std::lock_guard lock(mutex_);
        if (thread_.joinable()) return true;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return false;  // no threads here (a web build without them): writes stay synchronous
        }
        return true;
    }
    bool on() {
        std::lock_guard lock(mutex_);
        return thread_.joinable();
    }
    void add(Replacement r) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(r));
        }
        wake_.notify_all();
    }
    bool pending() {
        std::lock_guard lock(mutex_);
        return !queue_.empty() || working_;
    }
    void wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return queue_.empty() && !working_ && !telling_; });
    }
    std::vector<DurableWriteFailure> take_failures() {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }
    void on_done(std::function<void()> done) {
        std::lock_guard lock(mutex_);
        done_ = std::move(done);
    }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, with nothing left to write
            Replacement r = std::move(queue_.front());
            queue_.pop_front();
            bool replaced_again = std::any_of(queue_.begin(), queue_.end(),
                                              [&](const Replacement& q) { return q.file == r.file; });
            working_ = true;
            lock.unlock();
            std::optional<DurableWriteFailure> failure;
            if (replaced_again) {
                ::close(r.fd);
                ::unlink(r.tmp.c_str());
            } else {
                try {
                    finish(r);
                } catch (const std::runtime_error& e) {
                    failure = DurableWriteFailure{r.file, e.what()};
                }
            }
            lock.lock();
            working_ = false;
            if (failure) failures_.push_back(std::move(*failure));
            if (queue_.empty() && done_) {
                // Called unlocked, as the callback may ask whether anything is pending; wait()
                // returns only after it.
                auto done = done_;
                telling_ = true;
                lock.unlock();
                done();
                lock.lock();
                telling_ = false;
            }
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Replacement> queue_;
    bool working_ = false, telling_ = false, stopping_ = false;
    std::vector<DurableWriteFailure> failures_;
    std::function<void()> done_;
    std::thread thread_;
};

}  // namespace

void write_durably(const fs::path& file, std::string_view text) {
    static std::atomic<unsigned> sequence{0};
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
    if (int err = write_all(fd, text)) {
        ::close(fd);
        ::unlink(tmp.c_str());
        fail(file, "writing " + tmp.string(), err);
    }
    Background& background = Background::get();
    if (background.on())
        background.add({file, tmp, fd});
    else
        finish({file, tmp, fd});
}

bool write_durably_in_background() { return Background::get().start(); }
bool durable_writes_pending() { return Background::get().pending(); }
void wait_for_durable_writes() { Background::get().wait(); }
std::vector<DurableWriteFailure> take_durable_write_failures() { return Background::get().take_failures(); }
void on_durable_writes_done(std::function<void()> done) { Background::get().on_done(std::move(done)); }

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
