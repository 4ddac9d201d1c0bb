#pragma once
// The player's persistent integer settings ("accept", "rate", "eyeshade", ...), kept in one small text file.
// Every set() replaces the file atomically (temporary file, fsync, rename, fsync of the folder), so a game
// killed at any moment leaves either the old or the new settings, never a torn file. A file that cannot be
// read back as settings is moved aside, never deleted, and the game starts as on a first launch.
//
// Format of dir/settings.txt:
//     # makeup-kitchen settings 1
//     key=value          one line per key, sorted by key, value a 32-bit signed decimal
//
// Use one store per folder per process: each write replaces the whole file with this store's view.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mk {

class SettingsStore {
  public:
    // Opens (or creates) the store in `dir` (created if missing, with parents). The file is
    // `dir/settings.txt`. `warn` receives human-readable warnings (a corrupt file moved aside). Throws
    // std::runtime_error naming the path when the folder cannot be created or the file cannot be read.
    explicit SettingsStore(std::filesystem::path dir, std::function<void(const std::string&)> warn = {});

    // An in-memory store (tests, and runs that must not touch the disk): same rules, nothing written.
    static SettingsStore in_memory();

    SettingsStore(SettingsStore&&) = default;
    SettingsStore& operator=(SettingsStore&&) = default;
    // Two copies would each overwrite the file with their own view of it.
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int get(std::string_view key) const;  // absent reads 0
    // Durable before it returns. Throws std::invalid_argument for a key outside [A-Za-z0-9_.-]+ and
    // std::runtime_error naming the path on I/O failure (the store then keeps its previous value).
    void set(std::string_view key, int value);
    bool has(std::string_view key) const;
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }  // empty for in-memory

  private:
    using Values = std::map<std::string, int, std::less<>>;

    SettingsStore() = default;

    void remove_stale_temporaries() const;
    void load();
    void move_aside(const std::string& reason);
    void write(const Values& values) const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::function<void(const std::string&)> warn_;
    Values values_;
};

}  // namespace mk
