// Pictures rasterised in bands of rows on several threads are the pictures rasterised whole.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/desktop/sprite_cache.h"
#include "app/desktop/svg_sprite.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

// The largest difference of any channel between two RGBA32 surfaces of one size, and how many
// pixels differ by more than 16 levels.
struct Difference {
    int largest = 0;
    long pixels = 0;
};
Difference compare(const SDL_Surface* a, const SDL_Surface* b, int columns) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < columns; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
            d.largest = std::max(d.largest, worst);
            if (worst > 16) ++d.pixels;
        }
    }
    return d;
}

TEST(RenderBands, EverySpriteOfTheGameIsTheSamePictureDrawnInBandsAsWhole) {
    // Each at the size from which the sprite cache draws in bands, in its bands: a band may place
    // an edge a fraction of a pixel otherwise (nanosvg flattens curves within a quarter pixel),
    // so edge pixels may differ: at most one in fifty (a thin spoon is mostly edges).
    int files = 0;
    double worst = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MK_SOURCE_CONTENT) / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        SvgSprite svg(entry.path().stem().string(), entry.path());
        ASSERT_TRUE(svg.bandable()) << entry.path() << " would be drawn whole";
        float ppu = std::sqrt(static_cast<float>(SpriteCache::kBandPixels) / (svg.world_w() * svg.world_h()));
        SurfacePtr whole = svg.rasterise(ppu, 4096);
        SDL_Point size = svg.raster_size(ppu, 4096);
        ASSERT_LE(std::abs(size.x - whole->w), 1) << entry.path();
        ASSERT_EQ(size.y, whole->h) << entry.path();
        SurfacePtr banded(SDL_CreateRGBSurfaceWithFormat(0, whole->w, whole->h, 32, whole->format->format));
        const int step =
            std::max(SpriteCache::kBandRows, static_cast<int>(SpriteCache::kBandPixels / 4 / size.x));
        for (int row = 0; row < whole->h; row += step) {
            int rows = std::min(step, whole->h - row);
            SurfacePtr band = svg.rasterise_rows(ppu, 4096, row, rows);
            ASSERT_LE(std::abs(band->w - size.x), 1) << entry.path();
            ASSERT_GE(band->h, rows) << entry.path();
            for (int y = 0; y < rows; ++y)
                std::memcpy(static_cast<Uint8*>(banded->pixels) + (row + y) * banded->pitch,
                            static_cast<const Uint8*>(band->pixels) + y * band->pitch,
                            static_cast<std::size_t>(std::min(whole->w, band->w)) * 4);
        }
        Difference d = compare(whole.get(), banded.get(), std::min(whole->w, size.x));
        EXPECT_LE(d.pixels * 50, static_cast<long>(whole->w) * whole->h) << entry.path();
        worst = std::max(worst, static_cast<double>(d.pixels) / (static_cast<double>(whole->w) * whole->h));
    }
    EXPECT_GT(files, 100);
    RecordProperty("worst_share_of_pixels_off", std::to_string(worst));
}

TEST(RenderBands, ASizeInPercentOfTheViewportOrAnUnevenRootIsDrawnWhole) {
    const char* cases[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" viewBox="0 0 100 200"><rect width="100%" height="50%"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 200"><rect width="10" height="10"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200" preserveAspectRatio="none"><rect width="10" height="10"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10cm" height="20cm" viewBox="0 0 100 200"><rect width="10" height="10"/></svg>)",
    };
    fs::path file = fs::path(testing::TempDir()) / ("mk_bands_" + std::to_string(::getpid()) + ".svg");
    for (const char* text : cases) {
        {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_TRUE(f);
            std::fputs(text, f);
            std::fclose(f);
        }
        EXPECT_FALSE(SvgSprite("case", file).bandable()) << text;
    }
    fs::remove(file);
}

}  // namespace
}  // namespace mk
