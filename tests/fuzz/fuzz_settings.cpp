// The settings file as the disk left it: whatever it holds, the store opens, and a key set
// afterwards is there when the store is opened again (nothing is lost).
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_dir.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = mk::fuzz::scratch_dir("settings");
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    std::ofstream(dir / "settings.txt", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int rate = 0;
    {
        mk::SettingsStore store(dir);
        if (!store.memory_only().empty()) return 0;
        rate = store.get("rate");
        store.set("accept", 1);
    }
    // What the first store read and wrote is what the next one reads.
    mk::SettingsStore reopened(dir);
    if (reopened.get("accept") != 1 || reopened.get("rate") != rate) std::abort();
    return 0;
}
