#pragma once
// Content lookup by resource path: scenes, sprites (SVG), particle materials (JSON) and sound
// clips (WAV, synthesised at build time). Several content roots are searched in order, so the
// built sounds can live beside the checked-in content.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
    std::optional<Vec2> sprite_size(std::string_view path) const;
    // Throws a ContentError naming the material when it is missing or broken.
    Color material_color(std::string_view path);
    std::optional<std::filesystem::path> sound_file(std::string_view clip) const;
    // Clip length from the WAV header; throws a ContentError naming the clip.
    Ticks sound_length(std::string_view clip);

    // The scene files the loader read last (a few: a parsed scene takes about seven times its
    // text), each with its text as read and its parsed document, null until the loader parses it.
    // The loader parses a file again only when its text has changed: the loading scene and the
    // market come round again and again.
    struct KeptScene {
        std::string file;
        std::string text;
        std::shared_ptr<const nlohmann::json> doc;
    };
    KeptScene& kept_scene(const std::filesystem::path& file);

  private:
    struct Sprite {
        bool found = false;
        std::optional<Vec2> size;
    };
    std::optional<std::filesystem::path> find(const std::string& relative) const;
    // Whether the sprite is there and its size, from one look at its file (the first the game asks).
    const Sprite& sprite(std::string_view path) const;
    std::vector<std::filesystem::path> roots_;
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, Color, std::less<>> materials_;
    std::map<std::string, Ticks, std::less<>> lengths_;
    std::vector<KeptScene> kept_scenes_;  // the one read last at the back
};

// Reads the length of a PCM WAV file from its header; nullopt with `why` ("cannot be opened: ...",
// "is not a PCM WAV file") otherwise.
std::optional<double> wav_seconds(const std::filesystem::path& file, std::string& why);

}  // namespace mk
