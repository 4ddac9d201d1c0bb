#pragma once
// Consecutive sprites that have looked the same for a few frames are drawn once into a texture
// of their own, which later frames copy in their place: the four half-faded layers and the
// mixture in a bowl, over a ring that turns beneath them, cost one blend instead of six. A sprite
// that changes (moves, fades, swaps its picture) leaves its run and splits it in two.
//
// The texture holds the run composed over transparent black, which the renderer's blending
// leaves premultiplied; it is read back and divided by alpha once, so copying it over whatever
// lies beneath gives the picture the sprites give one by one (to a unit of rounding).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/sdl_util.h"

namespace mk {

class StillRuns {
  public:
    // What one item of the draw list puts on screen this frame.
    struct Look {
        const void* object = nullptr;
        int part = 0;
        std::string path;
        std::array<float, 6> placement{};  // the screen-facing part of the world transform
        std::uint32_t rgba = 0;
        bool flip_x = false;
        SDL_Rect bounds{};  // what it may touch on screen, clipped to the view; empty: nothing
        SDL_Rect opaque{};  // what it covers with opaque pixels; empty: nothing
        // Everything else follows from these and the view.
        bool operator==(const Look& o) const {
            return object == o.object && part == o.part && path == o.path && placement == o.placement &&
                   rgba == o.rgba && flip_x == o.flip_x && SDL_RectEquals(&opaque, &o.opaque);
        }
    };
    // An item that can join a run has a look; labels and particles do not.
    using Looks = std::vector<std::optional<Look>>;

    struct Run {
        std::size_t begin, end;  // items [begin, end) of the draw list
        SDL_Texture* texture;    // null: the run shows nothing inside the view
        SDL_Rect rect;
        const std::vector<SDL_Rect>* bands;  // where it shows; empty: all of it
    };
    // Draws item `i` into the current target, with the screen's origin moved to `origin`.
    using DrawItem = std::function<void(std::size_t i, SDL_Point origin)>;

    explicit StillRuns(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Once a frame: on a new scene or view everything counts as moving again.
    void begin_frame(const SDL_Rect& view, bool new_scene);
    // Once a frame, with the looks of the draw list back to front: the runs to copy as one, in
    // order, their textures made now where missing (at most one a frame, so no frame pays for many).
    std::vector<Run> plan(const Looks& looks, const DrawItem& draw_item);
    void draw(const Run& run) const;
    // Runs the last frame copied as one.
    std::size_t drawn_as_one() const;

    // Frames a sprite must look the same before it joins a run (a third of a second: a sprite
    // that changes more often than that stays out of runs, which then stay the same), and frames
    // an unused run's texture is kept.
    static constexpr int kSettleFrames = 20;
    static constexpr std::uint64_t kKeepFrames = 120;

  private:
    struct Made {
        std::vector<Look> looks;
        TexturePtr texture;
        SDL_Rect rect;
        std::vector<SDL_Rect> bands;
        std::uint64_t used;
        bool worth;  // copying it costs less than drawing its sprites
    };
    void forget_old();
    Made* find(const Looks& looks, std::size_t begin, std::size_t end);
    // Null when the renderer cannot make a texture: the run is then drawn item by item.
    std::optional<Made> make(const Looks& looks, std::size_t begin, std::size_t end,
                             const DrawItem& draw_item);

    SDL_Renderer* renderer_;
    SDL_Rect view_{};
    std::uint64_t frame_ = 0;
    struct Seen {
        Look look;
        int still = 0;  // frames it has looked like this
        std::uint64_t frame = 0;
    };
    std::map<std::pair<const void*, int>, Seen> seen_;
    std::list<Made> made_;  // stays put: runs point into it
};

}  // namespace mk
