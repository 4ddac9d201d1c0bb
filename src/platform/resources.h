#pragma once
// Content lookup by resource path: scenes, sprites (SVG), particle materials (JSON) and sound
// clips (WAV, synthesised at build time). Several content roots are searched in order, so the
// built sounds can live beside the checked-in content.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/math.h"

namespace mk {

class Resources {
  public:
    explicit Resources(std::vector<std::filesystem::path> roots = {}) : roots_(std::move(roots)) {}
    void add_root(std::filesystem::path root) { roots_.push_back(std::move(root)); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    std::optional<std::filesystem::path> scene_file(std::string_view scene) const;
    std::optional<std::filesystem::path> sprite_file(std::string_view path) const;
    bool has_sprite(std::string_view path) const;
    // The sprite's size in world units; nullopt when it is missing or gives no size.
    std::optional<Vec2> sprite_size(std::string_view path);
    // Throws a ContentError naming the material when it is missing or broken.
    Color material_color(std::string_view path);
    std::optional<std::filesystem::path> sound_file(std::string_view clip) const;
    // Clip length from the WAV header; throws a ContentError naming the clip.
    Ticks sound_length(std::string_view clip);

  private:
    std::optional<std::filesystem::path> find(const std::string& relative) const;
    std::vector<std::filesystem::path> roots_;
    mutable std::map<std::string, bool, std::less<>> sprite_cache_;
    std::map<std::string, Color, std::less<>> materials_;
    std::map<std::string, Ticks, std::less<>> lengths_;
    std::map<std::string, std::optional<Vec2>, std::less<>> sizes_;
};

// Reads the length of a PCM WAV file from its header; nullopt with `why` ("cannot be opened: ...",
// "is not a PCM WAV file") otherwise.
std::optional<double> wav_seconds(const std::filesystem::path& file, std::string& why);

}  // namespace mk
