#include "platform/settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/durable_file.h"
#include "platform/read_file.h"

namespace mk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "# makeup-kitchen settings 1";
constexpr std::string_view kFileName = "settings.txt";
constexpr std::string_view kTempPrefix = "settings.txt.tmp-";
constexpr std::string_view kLockName = "settings.lock";
// Ours holds a few short lines; anything near this size was not written by the game.
constexpr std::size_t kMaxFileBytes = 1 << 20;

bool is_valid_key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A key as it can be shown in an error message: control and non-ASCII bytes escaped.
std::string printable(std::string_view s) {
    std::string out;
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Parses the file contents into `out`; returns why it is not a settings file, or "" when it is one.
// Strict on purpose: only this code writes the file, so anything unexpected means it was damaged.
std::string parse(std::string_view text, std::map<std::string, int, std::less<>>& out) {
    if (text.empty()) return "the file is empty";
    int line_no = 0;
    while (!text.empty()) {
        ++line_no;
        std::string where = "line " + std::to_string(line_no);
        size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return where + " is cut off (no line end)";
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        if (line_no == 1) {
            if (line != kHeader) return "the first line is not '" + std::string(kHeader) + "'";
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) return where + " is not key=value";
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 1);
        if (!is_valid_key(key)) return where + " has an invalid key";
        int v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec == std::errc::result_out_of_range) return where + " has a value outside the 32-bit range";
        if (ec != std::errc{} || end != value.data() + value.size())
            return where + " has a value that is not an integer";
        if (!out.emplace(key, v).second) return where + " repeats the key '" + std::string(key) + "'";
    }
    return "";
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool path_taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

}  // namespace

SettingsStore::SettingsStore(fs::path dir, WarningSink warn) : dir_(std::move(dir)), warn_(std::move(warn)) {
    if (dir_.empty()) {
        keep_in_memory("no folder was given for the settings");
        return;
    }
    file_ = dir_ / kFileName;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec || !fs::is_directory(dir_)) {
        keep_in_memory("cannot create settings folder " + dir_.string() + ": " +
                       (ec ? ec.message() : "a file of that name is in the way"));
        return;
    }
    lock();
    if (memory_only_.empty()) remove_stale_temporaries();
    try {
        load();
    } catch (const std::runtime_error& e) {
        values_.clear();
        keep_in_memory(std::string(e.what()).substr(std::string_view("settings: ").size()));
    }
}

SettingsStore::~SettingsStore() {
    // The folder is free for another game once what this one wrote is on disk.
    if (lock_fd_ >= 0) wait_for_durable_writes();
    if (lock_fd_ >= 0) ::close(lock_fd_);  // releases the folder
}

SettingsStore::SettingsStore(SettingsStore&& other) noexcept
    : dir_(std::move(other.dir_)),
      file_(std::move(other.file_)),
      warn_(std::move(other.warn_)),
      values_(std::move(other.values_)),
      lock_fd_(std::exchange(other.lock_fd_, -1)),
      memory_only_(std::move(other.memory_only_)),
      unsaved_(other.unsaved_) {}

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
    if (this != &other) {
        if (lock_fd_ >= 0) ::close(lock_fd_);
        dir_ = std::move(other.dir_);
        file_ = std::move(other.file_);
        warn_ = std::move(other.warn_);
        values_ = std::move(other.values_);
        lock_fd_ = std::exchange(other.lock_fd_, -1);
        memory_only_ = std::move(other.memory_only_);
        unsaved_ = other.unsaved_;
    }
    return *this;
}

void SettingsStore::warn(const std::string& text) const {
    if (warn_) warn_(text);
}

void SettingsStore::keep_in_memory(const std::string& why) {
    memory_only_ = why;
    warn(why + "; starting with the settings in memory only, nothing will be saved");
}

// One game per folder: two writers would each replace the file with their own view and lose keys.
// The lock is advisory (flock) and goes with the process, so a killed game never leaves it behind.
// A link or anything but a plain file in its place would let a second game in unseen: refused.
void SettingsStore::lock() {
    fs::path path = dir_ / kLockName;
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;  // non-blocking: a fifo there cannot hang us
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && errno != ELOOP) fd = ::open(path.c_str(), O_RDONLY | flags);  // a read-only folder
    if (fd < 0 && errno != ELOOP) return;  // nothing to lock with; a write will say what is wrong
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        memory_only_ = "the settings lock " + path.string() +
                       " is not a plain file (a link?), so another game on the folder could not be kept out";
        warn(memory_only_ +
             "; this one keeps its settings in memory only and saves nothing until it is removed");
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock_fd_ = fd;
        return;
    }
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
        memory_only_ = "another game is using the settings folder " + dir_.string();
        warn(memory_only_ + "; this one keeps its settings in memory only and saves nothing");
    }
}
SettingsStore SettingsStore::in_memory() {
    SettingsStore s;
    s.memory_only_ = "an in-memory store";
    return s;
}

// A temporary file belongs to the process named in it; one whose process is gone was left by a kill.
// Our own pid counts as gone too: a previous run may have had the same pid (containers, fast restarts).
void SettingsStore::remove_stale_temporaries() const {
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(kTempPrefix, 0) != 0) continue;
        std::string_view rest = std::string_view(name).substr(kTempPrefix.size());
        long pid = 0;
        auto [p, perr] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        bool alive = perr == std::errc{} && pid > 0 && pid != static_cast<long>(::getpid()) &&
                     (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (alive) continue;
        std::error_code rm;
        fs::remove(it->path(), rm);  // best effort: a leftover is harmless, we never read it
    }
}

void SettingsStore::load() {
    std::string text;
    try {
        if (!read_regular_file(file_, kMaxFileBytes, text)) return;  // first launch
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("settings: cannot read settings file " + file_.string() + ": " + e.what());
    }
    Values parsed;
    std::string problem = parse(text, parsed);
    if (problem.empty()) {
        values_ = std::move(parsed);
        return;
    }
    if (!memory_only_.empty()) {
        // Not ours to move: the game that holds the folder deals with it.
        warn("settings file " + file_.string() + " is corrupt (" + problem +
             "); starting with default settings");
        return;
    }
    move_aside(problem);
}

void SettingsStore::move_aside(const std::string& reason) {
    std::string base = file_.string() + ".corrupt-" + timestamp();
    fs::path kept = base;
    for (int n = 1; path_taken(kept); ++n) kept = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file_, kept, ec);
    if (ec) {
        // Saving would overwrite the damaged file; keep it for whoever looks into it.
        keep_in_memory("settings file " + file_.string() + " is corrupt (" + reason +
                       ") and cannot be moved to " + kept.string() + ": " + ec.message());
        return;
    }
    sync_folder(dir_);
    warn("settings file " + file_.string() + " is corrupt (" + reason + "); moved it to " + kept.string() +
         " and starting with default settings");
}

int SettingsStore::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::set(std::string_view key, int value) {
    if (!is_valid_key(key)) {
        throw std::invalid_argument("settings: invalid key '" + printable(key) +
                                    "': keys are non-empty and use only letters, digits, '_', '-' and '.'");
    }
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value && !unsaved_) return;  // already on disk
    values_[std::string(key)] = value;
    if (!memory_only_.empty()) return;
    // The file is replaced whole, so a failed write leaves what was saved before; the next write
    // carries this value too.
    try {
        write(values_);
        unsaved_ = false;
    } catch (const std::runtime_error& e) {
        write_failed(e.what());
    }
}

void SettingsStore::write_failed(const std::string& why) {
    if (!unsaved_) warn("settings: " + why + "; settings cannot be saved, playing on with them in memory");
    unsaved_ = true;
}

void SettingsStore::write(const Values& values) const {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [k, v] : values) {
        text += k;
        text += '=';
        text += std::to_string(v);
        text += '\n';
    }

    // A temporary file beside it ("settings.txt.tmp-PID-N", which a later start clears away),
    // flushed and renamed over it.
    write_durably(file_, text);
}

}  // namespace mk
