// A child grabs a stirring tool wherever she sees it: every painted pixel of each tool's sprite
// lies inside its collider, in every making scene.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/desktop/svg_sprite.h"
#include "fixtures/fixture.h"
#include "making/blushon/Blushon_Making_Script.h"
#include "making/eyeshade/EyeShade_Making_Script.h"
#include "making/lipstick/Lipstick_Making_Script.h"
#include "making/mascara/Mascara_Making_Script.h"
#include "making/nailpolish/NailPolish_Making_Script.h"

namespace mk {
namespace {

// The bounds start inverted, so the first pixel that counts replaces all four through min and max.
struct Painted {
    float x_min = 1e9f, x_max = -1e9f, y_min = 1e9f, y_max = -1e9f;  // sprite-local world units
};

// The box of the pixels that show (alpha above a quarter), about the sprite's centre.
Painted painted(const SvgSprite& sprite) {
    constexpr float kPixelsPerUnit = 100;
    SurfacePtr raw = sprite.rasterise(kPixelsPerUnit, 4096);
    // RGBA32 puts the bytes in memory as R, G, B, A on either endianness, which is why alpha can
    // be read at offset 3 of each pixel below.
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Painted p;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    // Units per pixel come from the surface's real size, not from kPixelsPerUnit, so the mapping
    // holds even if the raster comes back at another scale.
    float unit_x = sprite.world_w() / static_cast<float>(s->w),
          unit_y = sprite.world_h() / static_cast<float>(s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond w * 4.
            if (px[y * s->pitch + x * 4 + 3] < 64) continue;
            // Half a pixel is added to measure at pixel centres: 200 pixels across 2 units give
            // 0.01 each, so x = 0 maps to -0.995 and x = 199 to 0.995.
            float wx = (static_cast<float>(x) + 0.5f) * unit_x - sprite.world_w() / 2;
            // Surface rows run downwards while world y runs up, hence the subtraction.
            float wy = sprite.world_h() / 2 - (static_cast<float>(y) + 0.5f) * unit_y;
            p.x_min = std::min(p.x_min, wx);
            p.x_max = std::max(p.x_max, wx);
            p.y_min = std::min(p.y_min, wy);
            p.y_max = std::max(p.y_max, wy);
        }
    return p;
}

template <class Script>
void expect_tools_covered(const char* scene) {
    test::reset_game_state();
    test::TestGame game;
    game->load_scene_now(scene);
    for (const StirTable& table : stir_tables<Script>()) {
        SceneObject& tool = game->get(table.tool);
        // A failed ASSERT leaves only this function, so the remaining tools of this scene are
        // skipped but the test still goes on to the next scene.
        ASSERT_TRUE(tool.collider) << scene << ": '" << table.tool << "' has no collider";
        const BoxCollider& c = *tool.collider;
        std::vector<std::string> sprites = {tool.sprite_renderer().sprite};
        // The one collider has to cover the rest sprite too, where the table names one.
        if (table.rest_sprite) sprites.push_back(table.rest_sprite);
        for (const std::string& name : sprites) {
            auto file = game->resources().sprite_file(name);
            ASSERT_TRUE(file) << name;
            Painted p = painted(SvgSprite(name, *file));
            // Both boxes are compared in sprite-local units, without the tool's position or scale.
            // Edges may touch: centre 0.5 with size 2 admits x from -0.5 to 1.5.
            EXPECT_TRUE(p.x_min >= c.center.x - c.size.x / 2 && p.x_max <= c.center.x + c.size.x / 2 &&
                        p.y_min >= c.center.y - c.size.y / 2 && p.y_max <= c.center.y + c.size.y / 2)
                << scene << ": '" << table.tool << "' paints x [" << p.x_min << ", " << p.x_max << "], y ["
                << p.y_min << ", " << p.y_max << "] with '" << name << "', beyond its collider, centre ("
                << c.center.x << ", " << c.center.y << ") size (" << c.size.x << ", " << c.size.y << ")";
        }
    }
}

TEST(ToolColliders, EveryStirringToolIsGrabbedOverAllItShows) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    expect_tools_covered<Blushon_Making_Script>("Blushon_Making");
    expect_tools_covered<EyeShade_Making_Script>("EyeShade_Making");
    expect_tools_covered<Lipstick_Making_Script>("Lipstick_Making");
    expect_tools_covered<Mascara_Making_Script>("Mascara_Making");
    expect_tools_covered<NailPolish_Making_Script>("NailPolish_Making");
    SDL_Quit();
}

}  // namespace
}  // namespace mk
