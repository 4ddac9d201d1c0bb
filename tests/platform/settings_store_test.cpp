#include "platform/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#if __has_include(<linux/fs.h>)
#include <linux/fs.h>  // immutable folders, where the system has them
#endif
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/runner/trace_output.h"
#include "platform/durable_file.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

// A folder nobody may change, root included (ext4 and most others); false where not supported.
bool set_immutable(const fs::path& dir, bool on) {
#ifndef FS_IOC_SETFLAGS
    (void)dir, (void)on;
    return false;
#else
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#endif
}

// A full disk, as far as this process can tell: no file may grow past 0 bytes.
bool file_size_limit(bool on) {
    static rlimit saved{};
    if (on) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing us
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit zero = saved;
        zero.rlim_cur = 0;
        return ::setrlimit(RLIMIT_FSIZE, &zero) == 0;
    }
    return ::setrlimit(RLIMIT_FSIZE, &saved) == 0;
}

class SettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(testing::TempDir()) / "settings_store_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        dir_ = pattern;
    }
    void TearDown() override {
        set_immutable(dir_, false);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    SettingsStore open() {
        return SettingsStore(dir_, [this](const std::string& w) { warnings_.push_back(w); });
    }
    fs::path settings() const { return dir_ / "settings.txt"; }

    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Names in the store's folder that start with `prefix`.
    std::vector<fs::path> files_starting(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }

    fs::path dir_;
    std::vector<std::string> warnings_;
};

const char* const kHeader = "# makeup-kitchen settings 1\n";

TEST_F(SettingsStoreTest, RoundTripsAcrossReopenInSortedFile) {
    {
        SettingsStore s = open();
        EXPECT_EQ(s.file(), settings());
        s.set("rate", 3);
        s.set("accept", 1);
        s.set("eyeshade", -7);
        s.set("rate", 5);  // overwrite
        s.set("big", INT_MAX);
        s.set("small", INT_MIN);
        s.set("Mixed_case-key.2", 0);
    }
    EXPECT_EQ(read(settings()), std::string(kHeader) +
                                    "Mixed_case-key.2=0\naccept=1\nbig=2147483647\neyeshade=-7\nrate=5\n"
                                    "small=-2147483648\n");

    SettingsStore s = open();
    std::map<std::string, int, std::less<>> expected{
        {"Mixed_case-key.2", 0}, {"accept", 1}, {"big", INT_MAX},
        {"eyeshade", -7},        {"rate", 5},   {"small", INT_MIN}};
    EXPECT_EQ(s.values(), expected);
    EXPECT_EQ(s.get("rate"), 5);
    EXPECT_TRUE(s.has("Mixed_case-key.2"));  // stored zero is present, unlike an absent key
    EXPECT_FALSE(s.has("volume"));
    EXPECT_EQ(s.get("volume"), 0);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(files_starting("settings.txt.tmp-").empty());
}

TEST_F(SettingsStoreTest, FirstLaunchCreatesFolderButWritesNothingUntilSet) {
    const fs::path nested = dir_ / "nested" / "deeper";
    SettingsStore s(nested, [this](const std::string& w) { warnings_.push_back(w); });
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(s.file()));
    s.set("accept", 1);
    EXPECT_EQ(read(nested / "settings.txt"), std::string(kHeader) + "accept=1\n");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string h = kHeader;
    struct Case {
        const char* name;
        std::string bytes;
    };
    static constexpr char kBinary[] = "\x00\xff\x13\x7f\n\x01=\x02\n";
    const Case cases[] = {
        {"empty file", ""},
        {"no header", "accept=1\n"},
        {"other version", "# makeup-kitchen settings 2\naccept=1\n"},
        {"header cut off", "# makeup-kitchen set"},
        {"windows line ends", "# makeup-kitchen settings 1\r\naccept=1\r\n"},
        {"not key=value", h + "accept=1\njust words\n"},
        {"empty key", h + "=1\n"},
        {"bad key", h + "my key=1\n"},
        {"empty value", h + "accept=\n"},
        {"not an integer", h + "accept=12x\n"},
        {"spaced value", h + "accept= 1\n"},
        {"too large", h + "accept=2147483648\n"},
        {"too small", h + "accept=-2147483649\n"},
        {"duplicate key", h + "accept=1\nrate=2\naccept=3\n"},
        {"last line cut off", h + "accept=1\nrate=2"},
        {"binary garbage", std::string(kBinary, sizeof kBinary - 1)},
    };
    const std::regex kept_name(R"(settings\.txt\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : files_starting("settings.txt")) fs::remove(old);
        warnings_.clear();
        write(settings(), c.bytes);

        SettingsStore s = open();
        EXPECT_TRUE(s.values().empty());
        EXPECT_FALSE(fs::exists(settings()));
        auto kept = files_starting("settings.txt.corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(std::regex_match(kept[0].filename().string(), kept_name)) << kept[0];
        EXPECT_EQ(read(kept[0]), c.bytes);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(settings().string()), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find(kept[0].string()), std::string::npos) << warnings_[0];

        // The store works normally afterwards and the kept copy stays untouched.
        s.set("accept", 4);
        EXPECT_EQ(read(settings()), std::string(kHeader) + "accept=4\n");
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_EQ(read(kept[0]), c.bytes);
    }
}

TEST_F(SettingsStoreTest, RepeatedCorruptionKeepsEveryCopy) {
    // Usually all three land in the same second and need the -N suffix; they must never overwrite each other.
    std::set<std::string> originals;
    for (int i = 0; i < 3; ++i) {
        std::string bytes = "garbage " + std::to_string(i) + "\n";
        originals.insert(bytes);
        write(settings(), bytes);
        open();
    }
    std::set<std::string> kept;
    for (const auto& p : files_starting("settings.txt.corrupt-")) kept.insert(read(p));
    EXPECT_EQ(kept, originals);
    EXPECT_EQ(warnings_.size(), 3u);
}

TEST_F(SettingsStoreTest, StaleTemporaryFilesAreIgnoredAndRemoved) {
    write(settings(), std::string(kHeader) + "accept=1\n");
    const fs::path dead = dir_ / "settings.txt.tmp-999999999-0";  // above any pid_max
    const fs::path junk = dir_ / "settings.txt.tmp-";
    const fs::path mine =
        dir_ / ("settings.txt.tmp-" + std::to_string(::getpid()) + "-7");  // a previous run's
    pid_t writer = ::fork();  // another process that may still be writing: its file stays
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::pause();
        ::_exit(0);
    }
    const fs::path live = dir_ / ("settings.txt.tmp-" + std::to_string(writer) + "-0");
    for (const auto& p : {dead, junk, mine, live}) write(p, std::string(kHeader) + "accept=2\nra");

    SettingsStore s = open();
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(s.get("accept"), 1);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(files_starting("settings.txt.tmp-"), std::vector<fs::path>{live});
}

TEST_F(SettingsStoreTest, InvalidKeysAreRejected) {
    SettingsStore disk = open();
    SettingsStore memory = SettingsStore::in_memory();
    for (std::string key : {"", "a=b", "a\nb", "a b", "tab\t", "a/b", "#x", "caf\xc3\xa9"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(disk.set(key, 1), std::invalid_argument);
        EXPECT_THROW(memory.set(key, 1), std::invalid_argument);
    }
    EXPECT_TRUE(disk.values().empty());
    EXPECT_TRUE(memory.values().empty());
    EXPECT_FALSE(fs::exists(settings()));
}

TEST_F(SettingsStoreTest, InMemoryStoreFollowsTheSameRulesWithoutAFile) {
    SettingsStore s = SettingsStore::in_memory();
    EXPECT_TRUE(s.file().empty());
    s.set("rate", 2);
    s.set("rate", 9);
    s.set("accept", -1);
    EXPECT_EQ(s.get("rate"), 9);
    EXPECT_EQ(s.get("missing"), 0);
    EXPECT_FALSE(s.has("missing"));
    EXPECT_EQ(s.values(), (std::map<std::string, int, std::less<>>{{"accept", -1}, {"rate", 9}}));
}

// A folder or file that cannot be used never stops the start: defaults, in memory only, and a warning
// that names the path. Nothing is written, so a damaged file stays as it was for whoever looks into it.
TEST_F(SettingsStoreTest, AStoreThatCannotBeUsedStartsWithDefaultsInMemory) {
    struct Case {
        const char* name;
        std::function<fs::path()> arrange;  // returns the store's folder
        fs::path named;                     // what the warning must name
    };
    const Case cases[] = {
        {"folder below a regular file",
         [&] {
             write(dir_ / "a_file", "x");
             return dir_ / "a_file" / "settings";
         },
         dir_ / "a_file" / "settings"},
        {"settings.txt is a directory",
         [&] {
             fs::create_directory(settings());
             return dir_;
         },
         settings()},
        {"settings.txt is a fifo",  // would block a plain open for ever
         [&] {
             ::mkfifo(settings().c_str(), 0644);
             return dir_;
         },
         settings()},
        // A lock that is not a plain file would let a second game in unseen.
        {"settings.lock is a link to a file",
         [&] {
             write(dir_ / "elsewhere", "x");
             fs::create_symlink(dir_ / "elsewhere", dir_ / "settings.lock");
             return dir_;
         },
         dir_ / "settings.lock"},
        {"settings.lock is a dangling link",
         [&] {
             fs::create_symlink(dir_ / "nowhere", dir_ / "settings.lock");
             return dir_;
         },
         dir_ / "settings.lock"},
        {"settings.lock is a fifo",
         [&] {
             ::mkfifo((dir_ / "settings.lock").c_str(), 0644);
             return dir_;
         },
         dir_ / "settings.lock"},
        {"corrupt file that cannot be moved aside",
         [&] {
             write(settings(), "garbage\n");
             if (!set_immutable(dir_, true)) return fs::path();
             return dir_;
         },
         settings()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_immutable(dir_, false);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        warnings_.clear();
        fs::path folder = c.arrange();
        if (folder.empty()) {
            std::cerr << "skipped (no immutable folders here): " << c.name << "\n";
            continue;
        }
        SettingsStore s(folder, [this](const std::string& w) { warnings_.push_back(w); });
        EXPECT_TRUE(s.values().empty());
        EXPECT_FALSE(s.memory_only().empty());
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(c.named.string()), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find("in memory"), std::string::npos) << warnings_[0];
        s.set("accept", 1);
        EXPECT_EQ(s.get("accept"), 1);
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_TRUE(files_starting("settings.txt.tmp-").empty());
        if (fs::is_regular_file(settings())) {
            EXPECT_EQ(read(settings()), "garbage\n");
        }
        EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << "nothing is made through a link";
    }
    set_immutable(dir_, false);
}

// The disk refuses the write (a read-only folder, a full disk): the game plays on with the value in
// memory, says so once, keeps what was saved before, and saves everything with the next write that works.
TEST_F(SettingsStoreTest, AWriteThatFailsKeepsTheValueWarnsOnceAndIsRetried) {
    struct Case {
        const char* name;
        std::function<bool(bool)> fault;  // on or off; false when this machine cannot make the fault
    };
    const Case cases[] = {
        {"read-only folder", [&](bool on) { return set_immutable(dir_, on); }},
        {"full disk", [](bool on) { return file_size_limit(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        warnings_.clear();
        SettingsStore s = open();
        s.set("rate", 1);
        if (!c.fault(true)) {
            std::cerr << "skipped (cannot make the fault here): " << c.name << "\n";
            continue;
        }
        EXPECT_NO_THROW(s.set("accept", 1));
        EXPECT_NO_THROW(s.set("eyeshade", 1));
        EXPECT_NO_THROW(s.set("accept", 1));
        c.fault(false);
        EXPECT_EQ(s.get("accept"), 1);
        EXPECT_EQ(s.get("eyeshade"), 1);
        EXPECT_TRUE(s.unsaved());
        ASSERT_EQ(warnings_.size(), 1u) << "said once, not at every write";
        EXPECT_NE(warnings_[0].find("cannot be saved"), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find(settings().string()), std::string::npos) << warnings_[0];
        EXPECT_EQ(read(settings()), std::string(kHeader) + "rate=1\n");  // what was saved stays
        EXPECT_TRUE(files_starting("settings.txt.tmp-").empty());

        s.set("rate", 1);  // unchanged, but the retry carries the values that wait
        EXPECT_FALSE(s.unsaved());
        EXPECT_EQ(read(settings()), std::string(kHeader) + "accept=1\neyeshade=1\nrate=1\n");
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(SettingsStoreTest, ASecondStoreOnTheSameFolderSavesNothing) {
    auto first = std::make_unique<SettingsStore>(open());
    first->set("rate", 1);
    EXPECT_TRUE(warnings_.empty());
    {
        SettingsStore second = open();
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("another game"), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find(dir_.string()), std::string::npos) << warnings_[0];
        EXPECT_FALSE(second.memory_only().empty());
        EXPECT_EQ(second.get("rate"), 1);  // it starts from what the first one saved
        second.set("rate", 0);
        second.set("accept", 1);
        EXPECT_EQ(second.get("accept"), 1);
        first->set("eyeshade", 1);
        EXPECT_EQ(read(settings()), std::string(kHeader) + "eyeshade=1\nrate=1\n");
    }
    first.reset();  // the folder is free again
    warnings_.clear();
    SettingsStore third = open();
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(third.memory_only().empty());
    third.set("accept", 1);
    EXPECT_EQ(open().get("accept"), 1)
        << "a fourth one, while the third holds the folder, reads what it saved";
    EXPECT_EQ(read(settings()), std::string(kHeader) + "accept=1\neyeshade=1\nrate=1\n");
}

// A symlink planted under the name of a temporary file is never written through.
TEST_F(SettingsStoreTest, TheTemporaryFileIsFreshAndNeverASymlink) {
    SettingsStore s = open();
    const fs::path victim = dir_ / "victim";
    write(victim, "keep me\n");
    // The names this process would use next: its pid and a sequence number.
    for (int n = 0; n < 20; ++n)
        fs::create_symlink(
            victim, dir_ / ("settings.txt.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
    s.set("accept", 1);
    EXPECT_TRUE(warnings_.empty()) << warnings_[0];
    EXPECT_FALSE(s.unsaved());
    EXPECT_EQ(read(victim), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(settings()));
    EXPECT_EQ(read(settings()), std::string(kHeader) + "accept=1\n");
}

// A child rewrites the store as fast as it can and is killed at a random moment; the file left behind
// must be a complete one. "a" is always set before "b" to the same n, so a valid file has a == b or
// a == b + 1. Padding keys make the file span more than one page and sort after "a"/"b", so a torn or
// partial write loses them or breaks the last line. The player writes in the background: there a
// value counts as saved once a trace line after it has gone out, and that must hold as well.
TEST_F(SettingsStoreTest, SurvivesKillAtAnyMoment) {
    constexpr int kPads = 400;
    auto pad_key = [](int i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "pad.%03d", i);
        return std::string(buf);
    };
    {
        SettingsStore s = open();
        for (int i = 0; i < kPads; ++i) s.set(pad_key(i), i * 7919 - 1000000);
    }
    // The last n the child reported saved: it must be on disk when the child dies.
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* confirmed = new (shared) std::atomic<int>(0);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delay_us(0, 15000);

    // MK_STORE_KILLS sets the number of kills (tools/scripts/store_kill_test.sh runs thousands).
    const char* kills_env = std::getenv("MK_STORE_KILLS");
    const int kills = kills_env ? std::max(1, std::atoi(kills_env)) : 40;
    struct Mode {
        const char* name;
        bool background;
    };
    for (Mode mode : {Mode{"saved when set() returns", false}, Mode{"saved in the background", true}}) {
        SCOPED_TRACE(mode.name);
        int last_a = 0, mid_write = 0;
        for (int round = 0; round < kills; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                try {
                    if (mode.background) write_durably_in_background();
                    TraceOutput trace([&](const std::string& n) { confirmed->store(std::stoi(n)); },
                                      durable_writes_pending);
                    on_durable_writes_done([&] { trace.release(); });
                    SettingsStore s(dir_);
                    s.set("b", s.get("a"));  // finish the pair a previous child was killed in
                    for (int n = s.get("a") + 1;; ++n) {
                        s.set("a", n);
                        s.set("b", n);
                        trace.line(std::to_string(n));
                    }
                } catch (...) {
                }
                ::_exit(1);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
            ::kill(pid, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed on its own";
            // A temporary file left behind means the kill landed inside a write.
            if (!files_starting("settings.txt.tmp-").empty()) ++mid_write;

            SettingsStore s = open();
            ASSERT_TRUE(warnings_.empty()) << warnings_[0];
            const int a = s.get("a"), b = s.get("b");
            ASSERT_TRUE(a == b || a == b + 1) << "a=" << a << " b=" << b;
            ASSERT_GE(b, confirmed->load());
            ASSERT_GE(a, last_a);
            ASSERT_EQ(s.values().size(), static_cast<size_t>(kPads + s.has("a") + s.has("b")));
            for (int i = 0; i < kPads; ++i) ASSERT_EQ(s.get(pad_key(i)), i * 7919 - 1000000) << pad_key(i);
            ASSERT_TRUE(files_starting("settings.txt.tmp-").empty());
            last_a = a;
        }
        EXPECT_GT(last_a, 0) << "the children never got to write";
        std::cout << "store kill test, " << mode.name << ": " << kills << " kills, " << mid_write
                  << " inside a write (temporary file left), " << last_a
                  << " pairs written, every store intact\n";
    }
    ::munmap(shared, sizeof(std::atomic<int>));
}

// A write that fails on the helper thread (here the rename: a folder took the file's name) is
// reported with the file it was for, and the store warns once and keeps the value for the next try.
TEST_F(SettingsStoreTest, AWriteThatFailsInTheBackgroundIsReportedAndRetried) {
    if (!write_durably_in_background()) GTEST_SKIP() << "no helper thread here: every write is synchronous";
    SettingsStore s = open();
    s.set("rate", 1);
    wait_for_durable_writes();
    ASSERT_TRUE(take_durable_write_failures().empty());
    fs::remove(settings());
    fs::create_directories(settings() / "in the way");
    s.set("accept", 1);
    EXPECT_TRUE(warnings_.empty()) << "nothing is known to fail yet";
    wait_for_durable_writes();
    std::vector<DurableWriteFailure> failures = take_durable_write_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, settings());
    EXPECT_NE(failures[0].message.find("renaming"), std::string::npos) << failures[0].message;
    for (int twice = 0; twice < 2; ++twice) s.write_failed(failures[0].message);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("cannot be saved"), std::string::npos) << warnings_[0];
    EXPECT_TRUE(s.unsaved());
    EXPECT_TRUE(files_starting("settings.txt.tmp-").empty()) << "the failed write leaves nothing behind";

    fs::remove_all(settings());
    s.set("rate", 1);  // unchanged, but the retry carries the value that waits
    wait_for_durable_writes();
    EXPECT_TRUE(take_durable_write_failures().empty());
    EXPECT_EQ(read(settings()), std::string(kHeader) + "accept=1\nrate=1\n");
}

}  // namespace
}  // namespace mk
