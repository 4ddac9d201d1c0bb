/*
 * Turns the painted zones into a small text file and back. save_look() builds the whole text
 * before handing it to the durable writer. load_look() has read_look() parse and check the whole
 * file first, then gives each zone its paint through apply_zone(), so a file refused halfway
 * changes no zone. Parsing errors travel as exceptions up to load_look(), which turns them into a
 * warning and a fresh start.
 */
#include "vanity/vanity_look.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/durable_file.h"
#include "platform/engine.h"

namespace mk {

namespace {

constexpr std::string_view kHeader = "# makeup-kitchen look 1";

// Alpha is not written; apply_zone() keeps the zone's own. Clamping holds each channel to two
// digits, so six and the terminator fit the buffer: 0.5 becomes 127.5, rounds to 128 and is
// written "80".
std::string hex_color(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

std::optional<Color> parse_color(std::string_view s, float alpha) {
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end must be
    // checked too: "ff6fa8" gives 255, 111, 168, while "ff6fzz" is refused.
    if (s.size() != 6 || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return Color{static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
                 static_cast<float>(v & 255) / 255.0f, alpha};
}

struct Corrupt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

std::filesystem::path look_file(Engine& engine) {
    const SettingsStore& store = engine.store();
    // Without a settings file on disk there is no folder to put the look in; load_look() takes the
    // empty path as a first visit.
    if (!store.memory_only().empty() || store.file().empty()) return {};
    return store.file().parent_path() / "look.txt";
}

void save_look(const std::filesystem::path& file, int face, const std::vector<SceneObject*>& zones) {
    std::string text(kHeader);
    text += "\nface=" + std::to_string(face) + "\n";
    for (const SceneObject* z : zones) {
        // Leaving bare zones out is sound because apply_zone() clears a zone whose name it does
        // not find.
        if (!z->paint || z->paint->grid.coverage() == 0) continue;  // a bare zone needs no line
        text += z->name() + " " + hex_color(z->paint->color) + " " + z->paint->grid.encode() + "\n";
    }
    write_durably(file, text);
}

Look read_look(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw Corrupt("it cannot be opened");
    Look look;
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        throw Corrupt("it does not begin with '" + std::string(kHeader) + "'");
    for (int n = 2; std::getline(in, line); ++n) {
        std::string where = "line " + std::to_string(n) + ": ";
        if (line.empty()) continue;
        if (line.rfind("face=", 0) == 0) {
            // Starts after the five characters of "face=". The number must fill the rest of the
            // line, so "face=2x" and "face=-1" are refused.
            auto [end, err] = std::from_chars(line.data() + 5, line.data() + line.size(), look.face);
            if (err != std::errc() || end != line.data() + line.size() || look.face < 0)
                throw Corrupt(where + "the face is not a number");
            continue;
        }
        std::istringstream words(line);
        std::string name, extra;
        Look::Zone z;
        // Exactly three words are accepted. They are split at white space, so a zone's name must
        // not contain any.
        if (!(words >> name >> z.color >> z.cells) || (words >> extra))
            throw Corrupt(where + "expected a zone, its colour and its cells");
        if (!parse_color(z.color, 1)) throw Corrupt(where + "'" + z.color + "' is not a colour");
        std::size_t colon = z.cells.find(':');
        if (colon == std::string::npos ||
            z.cells.find_first_not_of("0123456789abcdef", colon + 1) != std::string::npos)
            throw Corrupt(where + "the cells are not hex digits after their size");
        look.zones.emplace_back(std::move(name), std::move(z));
    }
    // The loop ends the same way at the end of the file and on a read error; this tells them
    // apart, so a partly read look is not taken for a whole one.
    if (in.bad()) throw Corrupt("it cannot be read");
    return look;
}

bool apply_zone(const Look& look, const std::string& name, SceneObject& zone) {
    if (!zone.paint) return false;
    for (const auto& [n, z] : look.zones) {
        if (n != name) continue;
        // Decoding works on a copy, so cells that are refused leave the zone's own grid as it was.
        CoverageGrid grid = zone.paint->grid;
        // Cells of another size: the shape changed since; the zone stays bare.
        if (grid.decode(z.cells)) return false;
        zone.paint->grid = std::move(grid);
        // Dereferenced unchecked: read_look() has already refused colours that do not parse, and a
        // Look filled in any other way must keep to that.
        zone.paint->color = *parse_color(z.color, zone.paint->color.a);
        return true;
    }
    zone.paint->grid.clear();
    return false;
}

LookRead load_look(Engine& engine, const std::filesystem::path& file,
                   const std::vector<SceneObject*>& zones) {
    std::error_code ec;
    // With the error code, exists() does not throw; a failed check counts as no file.
    if (file.empty() || !std::filesystem::exists(file, ec)) return {};
    Look look;
    try {
        look = read_look(file);
    } catch (const std::runtime_error& e) {
        std::filesystem::path aside = move_aside(file);
        engine.warn("the look file " + file.string() + " cannot be read (" + e.what() + "); " +
                    (aside.empty() ? std::string("it is left as it is") : "kept as " + aside.string()) +
                    ", and every face starts fresh");
        // When the bad file could not be moved aside it still holds the old look, so the caller is
        // told not to write over it.
        return {.face = 0, .writable = !aside.empty()};
    }
    // The result is ignored because a zone without saved paint is normal.
    for (SceneObject* z : zones) apply_zone(look, z->name(), *z);
    return {.face = look.face};
}

}  // namespace mk
