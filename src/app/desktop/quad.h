#pragma once
// A textured quad in the world: w x h world units centred on the transform's origin, its four
// corners through the transform and the orthographic camera (z dropped), so a rotation about
// x or y foreshortens it and past 90 degrees shows it flipped.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/game_view.h"
#include "platform/math.h"

namespace mk {

// Which cells of a texture hold any visible texel: a turned sprite is drawn as triangles over
// those cells only, as the software renderer's triangles cost the same for a see-through pixel
// as for any other (a ring is mostly its empty middle and corners).
struct Coverage {
    static constexpr int kCell = 16;  // texels a side
    int cols = 0, rows = 0;
    std::vector<std::uint8_t> cells;  // row by row; 1: something shows in or next to the cell
};
// Null for a surface that is not 32 bits a pixel with alpha.
std::shared_ptr<const Coverage> coverage_of(const SDL_Surface* surface);

void draw_quad(SDL_Renderer* renderer, const GameView& view, const Affine& transform, float w, float h,
               SDL_Texture* texture, SDL_Color color, bool flip_x = false,
               const Coverage* coverage = nullptr);

// Where a quad that is not turned lands on screen, in output pixels (float), and whether it
// shows mirrored; empty for a turned quad or one that has no size or is not finite.
struct ScreenBox {
    float x0, y0, x1, y1;
    bool flip_x, flip_y;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};
std::optional<ScreenBox> screen_box(const GameView& view, const Affine& transform, float w, float h,
                                    bool flip_x = false);

// Where a texture of `w` x `h` pixels lands unscaled, centred on the box's centre.
SDL_Rect unscaled_rect(const ScreenBox& box, int w, int h);
// A texture of `w` x `h` pixels drawn unscaled, centred on the box's centre, to whole pixels;
// only its `bands` where it has them (visible_bands), else all of it.
void draw_unscaled(SDL_Renderer* renderer, const ScreenBox& box, SDL_Texture* texture, int w, int h,
                   SDL_Color color, const std::vector<SDL_Rect>* bands = nullptr);
// The same at a rectangle of the texture's size.
void copy_bands(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst,
                const std::vector<SDL_Rect>* bands);

}  // namespace mk
