#include "platform/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/behaviour.h"
#include "platform/read_file.h"
#include "platform/svg_box.h"

namespace mk {

namespace fs = std::filesystem;

namespace {

// Resource paths are plain relative names; ".." or an absolute path never leaves the content.
bool plain_relative(const std::string& relative) {
    return !relative.empty() && relative.find("..") == std::string::npos && relative.front() != '/' &&
           relative.find('\\') == std::string::npos;
}

// An SVG's root tag, which gives its size, is at its head: the rest is read only when the head
// holds none (the same answer either way, since the first root tag found in the head is the file's).
constexpr std::size_t kSvgHead = 4096;

std::optional<Vec2> svg_size(int fd) {
    std::string text;
    read_more(fd, kSvgHead, text);
    std::optional<SvgBox> box = svg_box(text);
    if (!box && text.size() == kSvgHead) {
        read_more(fd, std::numeric_limits<std::size_t>::max(), text);
        box = svg_box(text);
    }
    if (!box) return std::nullopt;
    return Vec2{box->w / 100.0f, box->h / 100.0f};
}

}  // namespace

std::optional<fs::path> Resources::find(const std::string& relative) const {
    if (!plain_relative(relative)) return std::nullopt;
    for (const auto& root : roots_) {
        fs::path p = root / relative;
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::scene_file(std::string_view scene) const {
    return find("scenes/" + std::string(scene) + ".json");
}

std::optional<fs::path> Resources::sprite_file(std::string_view path) const {
    return find("sprites/" + std::string(path) + ".svg");
}

const Resources::Sprite& Resources::sprite(std::string_view path) const {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    // The first root that has it as a regular file, as find() looks; opened at once rather than
    // stat-ed first, as the size is read from it anyway. True once that root is found.
    auto look = [](const fs::path& file, Sprite& sprite) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            std::error_code ec;
            sprite.found = errno != ENOENT && fs::is_regular_file(file, ec);  // there, but not to be read
            return sprite.found;
        }
        struct stat st {};
        bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (regular) sprite = {true, svg_size(fd)};
        ::close(fd);
        return regular;
    };
    Sprite sprite;
    const std::string relative = "sprites/" + std::string(path) + ".svg";
    if (plain_relative(relative))
        for (const auto& root : roots_)
            if (look(root / relative, sprite)) break;
    return sprites_.emplace(std::string(path), sprite).first->second;
}

bool Resources::has_sprite(std::string_view path) const { return sprite(path).found; }

std::optional<Vec2> Resources::sprite_size(std::string_view path) const { return sprite(path).size; }

Resources::KeptScene& Resources::kept_scene(const fs::path& file) {
    constexpr std::size_t kKept = 3;  // the loading scene, the market and the one between them
    auto it = std::find_if(kept_scenes_.begin(), kept_scenes_.end(),
                           [&](const KeptScene& k) { return k.file == file.string(); });
    KeptScene kept = it != kept_scenes_.end() ? std::move(*it) : KeptScene{file.string(), {}, nullptr};
    if (it != kept_scenes_.end())
        kept_scenes_.erase(it);
    else if (kept_scenes_.size() == kKept)
        kept_scenes_.erase(kept_scenes_.begin());
    kept_scenes_.push_back(std::move(kept));
    return kept_scenes_.back();
}

Color Resources::material_color(std::string_view path) {
    if (auto it = materials_.find(path); it != materials_.end()) return it->second;
    auto file = find("materials/" + std::string(path) + ".json");
    if (!file) throw ContentError("missing material '" + std::string(path) + "'");
    try {
        std::ifstream in(*file);
        auto j = nlohmann::json::parse(in, nullptr, true, true);
        const auto& c = j.at("color");
        Color col{c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                  c.size() > 3 ? c.at(3).get<float>() : 1.0f};
        materials_.emplace(std::string(path), col);
        return col;
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file->string() + ": material '" + std::string(path) + "' is broken: " + e.what());
    }
}

std::optional<fs::path> Resources::sound_file(std::string_view clip) const {
    return find("sounds/" + std::string(clip) + ".wav");
}

Ticks Resources::sound_length(std::string_view clip) {
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    auto file = sound_file(clip);
    if (!file) throw ContentError("missing sound clip '" + std::string(clip) + "'");
    std::string why;
    auto secs = wav_seconds(*file, why);
    if (!secs) throw ContentError(file->string() + ": sound clip '" + std::string(clip) + "' " + why);
    Ticks t = to_ticks(*secs);
    lengths_.emplace(std::string(clip), t);
    return t;
}

namespace {
std::uint32_t le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The length from a WAV file's head; nullopt when the head is not one, or does not reach its data.
std::optional<double> wav_length(const std::string& head) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::uint32_t byte_rate = 0;
    // Every read below is checked against what was read: a chunk size is the file's word, not ours.
    for (std::size_t at = 12; at + 8 <= head.size();) {
        std::uint32_t size = le32(bytes + at + 4);
        std::size_t body = at + 8;
        if (head.compare(at, 4, "fmt ") == 0) {
            if (size < 16 || body + 16 > head.size()) return std::nullopt;
            byte_rate = le32(bytes + body + 8);
        } else if (head.compare(at, 4, "data") == 0) {
            if (byte_rate == 0) return std::nullopt;
            return static_cast<double>(size) / byte_rate;
        }
        // In 64 bits: a size near 4 GB must not wrap round to an earlier chunk on a 32-bit build.
        std::uint64_t next = std::uint64_t{body} + size + (size & 1);
        if (next > head.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}
}  // namespace

std::optional<double> wav_seconds(const fs::path& file, std::string& why) {
    // The header only: the chunks before the samples fit well within the first 4 KB, and always
    // within 64 KB. A length found in the shorter head is the one the longer would give.
    constexpr std::size_t kFirstBytes = 4 * 1024, kHeaderBytes = 64 * 1024;
    // Plain reads: out of file handles a stream's failure path is where UBSan saw bad memory.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    // A read that fails leaves what came before it to be looked at.
    std::string head;
    read_more(fd, kFirstBytes, head);
    std::optional<double> seconds = wav_length(head);
    if (!seconds && head.size() == kFirstBytes) {
        read_more(fd, kHeaderBytes - kFirstBytes, head);
        seconds = wav_length(head);
    }
    ::close(fd);
    if (!seconds) why = "is not a PCM WAV file";
    return seconds;
}

}  // namespace mk
