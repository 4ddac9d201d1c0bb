/*
 * Keeps 32-bit pixel surfaces as run-length coded files in one folder and reads them back. A
 * file's name is built from the content hash, the width and the pixel format, so saving, looking
 * up and loading agree on it without an index. Saving encodes the rows, writes them under a
 * temporary name and renames that; loading checks the header, reads the words and decodes them
 * into a new surface. The object holds only the folder's path, and an empty path makes these calls
 * return early. A load that fails gives null, and the caller has to make the raster itself.
 */
#include "app/desktop/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace mk {

namespace {

// load() compares these bytes before it reads anything else. A change to the layout needs new
// bytes here, or files already on disk would be read by the wrong rules.
constexpr char kMagic[4] = {'M', 'K', 'R', '1'};
constexpr std::uint32_t kRun = 0x80000000u;  // a count with this bit: one pixel repeated

// Runs of one pixel as (count | kRun, pixel); anything else as (count, pixels...).
void encode(const SDL_Surface& s, std::vector<std::uint32_t>& out) {
    // Each row is coded by itself: pitch may be larger than the pixels' bytes, so padding stays
    // out of the file, and decode() relies on no run crossing a row's end.
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        int x = 0;
        while (x < s.w) {
            int run = 1;
            while (x + run < s.w && row[x + run] == row[x]) ++run;
            // A run costs two words whatever its length, so two equal pixels gain nothing. The row
            // A A A B C becomes kRun | 3, A, 2, B, C.
            if (run >= 3) {
                out.push_back(static_cast<std::uint32_t>(run) | kRun);
                out.push_back(row[x]);
                x += run;
                continue;
            }
            int start = x, n = 0;
            while (x < s.w && !(x + 2 < s.w && row[x] == row[x + 1] && row[x] == row[x + 2])) ++x, ++n;
            out.push_back(static_cast<std::uint32_t>(n));
            out.insert(out.end(), row + start, row + start + n);
        }
    }
}

// On false the surface may be partly filled, so the caller must drop it.
bool decode(const std::vector<std::uint32_t>& in, SDL_Surface& s) {
    std::size_t i = 0;
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
        int x = 0;
        while (x < s.w) {
            if (i >= in.size()) return false;
            std::uint32_t head = in[i++];
            auto n = static_cast<int>(head & ~kRun);
            if (n <= 0 || x + n > s.w) return false;
            if (head & kRun) {
                if (i >= in.size()) return false;
                std::fill(row + x, row + x + n, in[i++]);
            } else {
                if (i + static_cast<std::size_t>(n) > in.size()) return false;
                std::memcpy(row + x, &in[i], static_cast<std::size_t>(n) * 4);
                i += static_cast<std::size_t>(n);
            }
            x += n;
        }
    }
    // Words left over mean the data does not belong to a surface of this size.
    return i == in.size();
}

}  // namespace

std::uint64_t RasterCache::hash(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    // The unsigned char matters: a signed one would spread its sign over the upper bits for bytes
    // above 127 and give other keys. Different keys would leave the saved files unfound.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::filesystem::path RasterCache::user_dir() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (xdg && *xdg)
        base = xdg;
    else if (home && *home)
        base = fs::path(home) / ".cache";
    else if (char* pref = SDL_GetPrefPath("BrightSpoon", "MakeupKitchen")) {
        // The path takes its copy before SDL's string is freed.
        fs::path p = fs::path(pref) / "rasters";
        SDL_free(pref);
        return p;
    }
    return base.empty() ? fs::path() : base / "BrightSpoon" / "MakeupKitchen" / "rasters";
}

void RasterCache::trim(std::uintmax_t max_bytes) const {
    if (!enabled()) return;
    namespace fs = std::filesystem;
    struct File {
        fs::file_time_type time;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        auto size = it->file_size(e);
        auto time = it->last_write_time(e);
        if (e) continue;
        files.push_back({time, size, it->path()});
        total += size;
    }
    if (total <= max_bytes) return;
    // By last write time: loading does not renew it, so a file in daily use ages from the day it
    // was saved.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : files) {
        // Trimming starts above the limit but goes on to three quarters of it, which leaves room
        // for new files: with a limit of 100 MB, a folder of 120 MB shrinks to 75 MB or less.
        if (total <= max_bytes * 3 / 4) break;
        if (fs::remove(f.path, ec)) total -= f.size;
    }
}

std::filesystem::path RasterCache::file(std::uint64_t content, int width, Uint32 format) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx_%d_%08x.rle", static_cast<unsigned long long>(content), width,
                  static_cast<unsigned>(format));
    return dir_ / name;
}

bool RasterCache::has(std::uint64_t content, int width, Uint32 format) const {
    std::error_code ec;
    return enabled() && std::filesystem::is_regular_file(file(content, width, format), ec);
}

SurfacePtr RasterCache::load(std::uint64_t content, int width, Uint32 format) const {
    if (!enabled()) return nullptr;
    std::ifstream in(file(content, width, format), std::ios::binary);
    if (!in) return nullptr;
    char magic[4];
    std::int32_t size[2];
    std::uint64_t words = 0;
    if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return nullptr;
    if (!in.read(reinterpret_cast<char*>(size), sizeof size) || !in.read(reinterpret_cast<char*>(&words), 8))
        return nullptr;
    // Checked before anything is allocated, so that a damaged header cannot ask for a huge buffer
    // or surface.
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 16384 || size[1] > 16384 || words > (1ull << 28))
        return nullptr;
    std::vector<std::uint32_t> data(static_cast<std::size_t>(words));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(words * 4)))
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, format));
    if (!s || !decode(data, *s)) return nullptr;
    return s;
}

void RasterCache::save(std::uint64_t content, int width, const SDL_Surface& surface) const {
    if (!enabled() || surface.format->BytesPerPixel != 4) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    std::vector<std::uint32_t> data;
    encode(surface, data);
    fs::path target = file(content, width, surface.format->format);
    // A name of its own for the part written, as other threads and games may write the same one.
    fs::path temp = target;
    temp += "." +
            std::to_string(
                std::hash<std::thread::id>{}(std::this_thread::get_id()) ^
                static_cast<std::size_t>(std::chrono::steady_clock::now().time_since_epoch().count())) +
            ".part";
    {
        // The block closes the stream before the rename below, so the file is not moved while
        // still open here.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        std::int32_t size[2] = {surface.w, surface.h};
        std::uint64_t words = data.size();
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(&words), 8);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(words * 4));
        // This also catches a file that could not be opened, as each write to it fails.
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // Whole or not at all: another game may be reading the same folder.
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
}

}  // namespace mk
