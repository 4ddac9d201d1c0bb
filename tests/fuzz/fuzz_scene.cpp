// A scene file as hostile content: loaded over the game's own sprites, sounds and behaviours, then
// played a few frames. Anything but a content error is a fault.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/runner/session.h"
#include "fuzz_dir.h"
#include "registry/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = mk::fuzz::scratch_dir("scene");
    static mk::BehaviourRegistry registry = [] {
        mk::BehaviourRegistry r;
        mk::register_game_behaviours(r);
        return r;
    }();
    static mk::SettingsStore store = mk::SettingsStore::in_memory();
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<std::filesystem::path> roots{root};
    for (const auto& r : mk::content_roots({})) roots.push_back(r);
    mk::Engine engine(mk::EngineOptions{roots, 1}, registry, store);
    try {
        engine.load_scene_now("Fuzz");
        for (int i = 0; i < 3; ++i) engine.step(mk::kTicksPerSecond / 60);
    } catch (const mk::ContentError&) {
    }
    return 0;
}
