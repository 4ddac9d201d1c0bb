#pragma once
// The look: the paint on every face's zones and the face in the mirror, kept across restarts in
// look.txt beside the settings, written the way they are (a temporary file renamed over the
// old one), and only by the game that holds the settings folder's lock.
//
//     # makeup-kitchen look 1
//     face=2                           the face in the mirror, counted from 0
//     Mia_Cheeks ff6fa8 40x12:00ff...   a zone: its paint's colour and its cells (CoverageGrid)
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace mk {

class Engine;
class SceneObject;

// Where the look is kept; empty when the settings are kept in memory only.
std::filesystem::path look_file(Engine& engine);

// Writes the zones' paint. Throws std::runtime_error naming the file when it cannot.
void save_look(const std::filesystem::path& file, int face, const std::vector<SceneObject*>& zones);

// A look as its file holds it: the face, and each zone's colour and cells by the zone's name.
struct Look {
    struct Zone {
        std::string color;  // rrggbb
        std::string cells;
    };
    int face = 0;
    std::vector<std::pair<std::string, Zone>> zones;
};
// Throws std::runtime_error saying what is wrong with the file (a missing one included).
Look read_look(const std::filesystem::path& file);
// Puts a zone's paint from the look into `zone` (a layer of the same shape); false when the look
// holds none for that name, or its cells are of another size or bad.
bool apply_zone(const Look& look, const std::string& name, SceneObject& zone);

struct LookRead {
    int face = 0;
    bool writable = true;  // false: a file that cannot be read stayed where it was; save nothing over it
};
// Reads the paint into the zones that the file names (unknown zones, and those whose shape has
// changed size, are left bare). A missing file is a first visit (face 0). A file that cannot be
// read is moved aside, one warning names it and every face starts fresh.
LookRead load_look(Engine& engine, const std::filesystem::path& file, const std::vector<SceneObject*>& zones);

}  // namespace mk
