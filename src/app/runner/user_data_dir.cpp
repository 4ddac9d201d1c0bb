#include "app/runner/user_data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace mk {

namespace {
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}
}  // namespace

std::filesystem::path user_data_dir() {
    namespace fs = std::filesystem;
    fs::path base;
#if defined(_WIN32)
    if (const char* appdata = env("APPDATA")) base = appdata;
#elif defined(__APPLE__)
    if (const char* home = env("HOME")) base = fs::path(home) / "Library" / "Application Support";
#else
    // A relative XDG_DATA_HOME is to be ignored (XDG base directories): it would put the settings
    // under whatever folder the game was started from.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else if (const char* home = env("HOME"))
        base = fs::path(home) / ".local" / "share";
#endif
    if (base.empty()) throw std::runtime_error("cannot find the user's data folder (use --data-dir)");
    fs::path dir = base / "BrightSpoon" / "MakeupKitchen";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error("cannot make the user's data folder " + dir.string() + ": " + ec.message());
    // SDL's folder ends in a separator; the same spelling keeps messages alike.
    return dir / "";
}

}  // namespace mk
