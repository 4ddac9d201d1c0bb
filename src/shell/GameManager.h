#pragma once
// The game state shared by all scenes: which cosmetic the flow is about, where the router goes
// next, and the two settings of the hub. Lives as long as the process; nothing is persisted.
#include <cstdint>
#include <optional>
#include <string>

namespace mk {

class GameManager {
  public:
    static GameManager& Instance();

    std::optional<std::string> object_name;  // "blushon", "eyeshade", "lipstick", "mascara", "nailpolish"
    std::optional<std::string> scene_name;   // "market", a cosmetic, or "home"
    std::int32_t sound = 0;                  // background music: 0 on, 1 off
    std::int32_t voiceover = 0;              // voice-over: 0 on, 1 off
    // The cosmetic whose "try it on" opened the vanity: its tool comes in the hand. The vanity
    // takes it (and clears it) when it starts.
    std::optional<std::string> vanity_tool;

  private:
    GameManager() = default;
    static GameManager* instance;
};

}  // namespace mk
