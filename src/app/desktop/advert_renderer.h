#pragma once
// The house adverts, drawn by the player itself: a bottom banner strip and the full-screen
// interstitial, both promoting the game's own cosmetics (those the child can make now, as
// HouseAds says) and both marked "Ad".
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "app/desktop/canvas.h"
#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"
#include "app/desktop/text_renderer.h"
#include "platform/engine.h"

namespace mk {

class HouseAds;

class AdvertRenderer {
  public:
    AdvertRenderer(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}
    void draw(Engine& engine, const GameView& view);

    // The names of the cosmetics that have a drawing of their own; any other gets a plain jar.
    static std::vector<std::string> drawn_cosmetics();
    // A drawing of the cosmetic the adverts call `name`, fitting a box of about +-size around
    // (cx, cy).
    static void draw_cosmetic(Canvas& canvas, const std::string& name, float cx, float cy, float size);

  private:
    // The banner promoting `which` of the promotions, each of its pictures drawn once into a
    // texture.
    void cached_banner(const GameView& view, const HouseAds& ads, int which);
    void banner(Canvas& canvas, const std::string& name);
    void dim_banner(const GameView& view);
    // Where the banner goes: in the bar below the view when that holds it, else over the
    // bottom of the view.
    SDL_Rect banner_place(const GameView& view) const;
    void interstitial(Canvas& canvas, const std::string& name);
    void ad_mark(Canvas& canvas, float cx, float cy, float h);
    // Centred text, shrunk to fit `max_w` world units.
    void text(Canvas& canvas, const std::string& s, float cx, float cy, float size, float max_w,
              SDL_Color fill, SDL_Color outline = {0, 0, 0, 0});

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    std::vector<TexturePtr> banners_;  // one for each promotion
    int banner_view_w_ = 0, banner_view_h_ = 0;

    // Words of a picture drawn in bands, kept for last (see make_interstitial).
    struct Words {
        std::string s;
        float cx, cy, size, max_w;
        SDL_Color fill, outline;
    };
    // The interstitial is a full view of shapes, tens of milliseconds a frame in software. It is
    // drawn ahead into a texture, a band of rows a frame and then a word a frame, for the
    // promotion the next one shows.
    struct Interstitial {
        TexturePtr texture;
        std::optional<std::string> name;  // of the promotion drawn
        int w = 0, h = 0;
        int rows_done = 0;  // drawn from the top
        std::vector<Words> words;
        std::size_t words_done = 0;
        bool failed = false;  // no render targets here: drawn straight away, every frame
    };
    // Draws `rows` more rows of the interstitial promoting `name`, or once they are all drawn its
    // next word (all that is left when `rows` is negative); false when it cannot be drawn into a
    // texture.
    bool make_interstitial(const GameView& view, const std::string& name, int rows);
    static constexpr int kInterstitialBands = 16;
    Interstitial interstitial_;
    std::vector<Words>* deferred_words_ = nullptr;
};

}  // namespace mk
