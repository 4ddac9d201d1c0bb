#include "platform/resources.h"

#include <fcntl.h>
#include <unistd.h>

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

std::optional<fs::path> Resources::find(const std::string& relative) const {
    // Resource paths are plain relative names; ".." or an absolute path never leaves the content.
    if (relative.empty() || relative.find("..") != std::string::npos || relative.front() == '/' ||
        relative.find('\\') != std::string::npos)
        return std::nullopt;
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

bool Resources::has_sprite(std::string_view path) const {
    auto it = sprite_cache_.find(path);
    if (it != sprite_cache_.end()) return it->second;
    bool found = sprite_file(path).has_value();
    sprite_cache_.emplace(std::string(path), found);
    return found;
}

std::optional<Vec2> Resources::sprite_size(std::string_view path) {
    if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = sprite_file(path)) {
        std::string text;
        try {
            read_regular_file(*file, std::numeric_limits<std::size_t>::max(), text);
        } catch (const std::runtime_error&) {
            text.clear();  // unreadable: no size, as for a file that gives none
        }
        if (auto box = svg_box(text)) size = Vec2{box->w / 100.0f, box->h / 100.0f};
    }
    sizes_.emplace(std::string(path), size);
    return size;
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
}  // namespace

std::optional<double> wav_seconds(const fs::path& file, std::string& why) {
    // The header only: the chunks before the samples fit well within this.
    constexpr std::size_t kHeaderBytes = 64 * 1024;
    // Plain reads: out of file handles a stream's failure path is where UBSan saw bad memory.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string head(kHeaderBytes, '\0');
    std::size_t got = 0;
    for (ssize_t n; got < head.size() && (n = ::read(fd, head.data() + got, head.size() - got)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    head.resize(got);
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    why = "is not a PCM WAV file";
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

}  // namespace mk
