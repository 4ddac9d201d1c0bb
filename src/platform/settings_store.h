#pragma once
// The player's persistent integer settings ("accept", "rate", "eyeshade", ...), kept in one small text file.
// Every set() replaces the file atomically (temporary file, fsync, rename, fsync of the folder), so a game
// killed at any moment leaves either the old or the new settings, never a torn file. A file that cannot be
// read back as settings is moved aside, never deleted, and the game starts as on a first launch.
//
// Nothing here ends the game: a write that fails keeps the value in memory, warns once and is tried
// again with the next set(); a folder or file that cannot be used, or a folder another game holds (an
// advisory lock on dir/settings.lock), leaves the store in memory only, saving nothing.
//
// Format of dir/settings.txt:
//     # makeup-kitchen settings 1
//     key=value          one line per key, sorted by key, value a 32-bit signed decimal
//
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mk {

class SettingsStore {
  public:
    using WarningSink = std::function<void(const std::string&)>;

    // Opens (or creates) the store in `dir` (created if missing, with parents). The file is
    // `dir/settings.txt`. `warn` receives human-readable warnings (a corrupt file moved aside, a store
    // that cannot be saved). Never throws for the state of the disk.
    explicit SettingsStore(std::filesystem::path dir, WarningSink warn = {});

    // An in-memory store (tests, and runs that must not touch the disk): same rules, nothing written.
    static SettingsStore in_memory();

    ~SettingsStore();
    SettingsStore(SettingsStore&& other) noexcept;
    SettingsStore& operator=(SettingsStore&& other) noexcept;
    // Two copies would each overwrite the file with their own view of it.
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void set_warning_sink(WarningSink warn) { warn_ = std::move(warn); }

    int get(std::string_view key) const;  // absent reads 0
    // Durable before it returns when the disk allows (in the player, whose writes finish on a
    // helper thread, soon after: see write_durably_in_background()); otherwise kept in memory (see
    // above). Throws std::invalid_argument for a key outside [A-Za-z0-9_.-]+.
    void set(std::string_view key, int value);
    bool has(std::string_view key) const;
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }  // empty for in-memory
    // Why this store saves nothing, or "" when it saves (an in_memory() store says so too).
    const std::string& memory_only() const { return memory_only_; }
    // True while the last write failed and values are waiting for the next one.
    bool unsaved() const { return unsaved_; }
    // A write finished in the background (see write_durably_in_background()) failed: as a write
    // that fails in set(), it warns once and the next set() tries again.
    void write_failed(const std::string& why);

  private:
    using Values = std::map<std::string, int, std::less<>>;

    SettingsStore() = default;

    void lock();
    void remove_stale_temporaries() const;
    void load();
    void move_aside(const std::string& reason);
    void write(const Values& values) const;
    void keep_in_memory(const std::string& why);
    void warn(const std::string& text) const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    WarningSink warn_;
    Values values_;
    int lock_fd_ = -1;
    std::string memory_only_;
    bool unsaved_ = false;
};

}  // namespace mk
