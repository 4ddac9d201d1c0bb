/*
 * Paints the banner strip and the full-screen advert, keeping both pictures in textures so that a
 * frame mostly costs a copy. A call of draw() copies the current promotion's banner, then either
 * shows the full-screen picture or, while that is hidden, prepares a little more of the next one.
 * Layout is in world units through a Canvas, so the same code paints a texture or the screen.
 * Render target and clip are shared renderer state, so they are put back after use. Where a
 * texture cannot be a render target, the picture is drawn directly.
 */
#include "app/desktop/advert_renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/desktop/quad.h"
#include "platform/house_ads.h"

namespace mk {

namespace {

// "Make a blush!", "Make an eye shadow!"
std::string banner_line(const std::string& name) {
    // The match is on lower case: "eye shadow" gets "an", but "Eye shadow" would get "a". The
    // empty check must come first, as front() on an empty string is undefined.
    bool vowel = !name.empty() && std::string_view("aeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "Make an " : "Make a ") + name + "!";
}

// The banner may lie in the bar below the view, outside the view's clip.
template <typename Draw>
void unclipped(SDL_Renderer* renderer, Draw draw) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_RenderSetClipRect(renderer, nullptr);
    draw();
    // SDL reports an empty rectangle when clipping is off, so an empty one is put back as null,
    // which turns clipping off again.
    SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
}

constexpr SDL_Color kInk{120, 24, 96, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
// The alpha is 0.55 * 255 = 140.25, kept as 140.
constexpr SDL_Color kVeil{0, 0, 0, 140};  // "Black_Image": black at 0.55

}  // namespace

// The order matters: the veil must follow the banner it darkens, and the full-screen advert comes
// after both. With an ads object that is not a HouseAds nothing is drawn.
void AdvertRenderer::draw(Engine& engine, const GameView& view) {
    auto* ads = dynamic_cast<HouseAds*>(&engine.ads());
    if (!ads) return;
    const int count = static_cast<int>(ads->promotions().size());
    int shown = ads->banner_promotion(engine.time());
    if (ads->banner_visible() && shown >= 0 && shown < count) {
        cached_banner(view, *ads, shown);
        if (ads->banner_dimmed()) dim_banner(view);
    }
    // An index outside the list becomes an empty name, which interstitial() takes as an advert for
    // the game alone.
    auto name_of = [&](int which) {
        return which >= 0 && which < count ? ads->promotions()[static_cast<std::size_t>(which)].name
                                           : std::string();
    };
    if (ads->interstitial_visible()) {
        std::string name = name_of(ads->promotion());
        // -1 finishes whatever is left in this one call, so the advert is complete on its first
        // frame. If it was fully prepared, the call returns without drawing.
        if (!make_interstitial(view, name, -1)) {
            Canvas canvas(renderer_, view);
            interstitial(canvas, name);
            return;
        }
        SDL_Rect dst = view.rect();
        SDL_RenderCopy(renderer_, interstitial_.texture.get(), nullptr, &dst);
    } else if (!ads->off()) {
        // Rounded up so that 16 bands reach the last row: a view 1000 high gives 1015 / 16 = 63
        // rows, where 62 would leave 8 undone.
        make_interstitial(view, name_of(ads->next_promotion()),
                          (view.h + kInterstitialBands - 1) / kInterstitialBands);
    }
}

// A resumable job whose progress lives in interstitial_: rows first, then words. At 1920 rows and
// 120 a call, a named promotion takes 16 calls for its bands and 5 for its words, counting "Ad".
// True does not mean that the texture is complete, unless `rows` was negative.
bool AdvertRenderer::make_interstitial(const GameView& view, const std::string& name, int rows) {
    Interstitial& m = interstitial_;
    if (m.failed) return false;
    // A new promotion or view size starts the job again. The name begins as an empty optional,
    // which differs even from an empty string, so the first call comes through here too.
    if (m.name != name || m.w != view.w || m.h != view.h) {
        m.rows_done = 0;
        m.words.clear();
        m.words_done = 0;
        m.name = name;
        if (m.w != view.w || m.h != view.h) {
            m.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              view.w, view.h));
            m.w = view.w;
            m.h = view.h;
            if (!m.texture) return !(m.failed = true);
            // Opaque all over (its gradient covers the view): a plain copy.
            SDL_SetTextureBlendMode(m.texture.get(), SDL_BLENDMODE_NONE);
        }
    }
    if (m.rows_done >= m.h && m.words_done >= m.words.size()) return true;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip_before;
    SDL_RenderGetClipRect(renderer_, &clip_before);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (SDL_SetRenderTarget(renderer_, m.texture.get()) != 0) {
        SDL_SetRenderTarget(renderer_, before);
        m.texture.reset();
        return !(m.failed = true);
    }
    GameView local = view;
    local.x = 0;
    local.y = 0;
    Canvas canvas(renderer_, local);
    bool banded = false;
    if (m.rows_done < m.h) {
        // The last band takes what remains: at 1000 rows and 63 a call, 15 bands cover 945 and the
        // 16th has 55.
        int band = rows < 0 ? m.h - m.rows_done : std::min(rows, m.h - m.rows_done);
        // Only this band's rows: shapes are filled only where they meet the clip.
        SDL_Rect rect{0, m.rows_done, m.w, band};
        SDL_RenderSetClipRect(renderer_, &rect);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &rect);
        // Words go on last, over the whole texture: a stretched copy cut by a band's clip
        // samples differently from a whole one. No shape of the advert lies over them.
        m.words.clear();
        // While this is set, text() stores words instead of drawing them. It must be null again
        // before the loop below, or text() would append to the vector being walked. The whole
        // advert is replayed for each band, hence the clear above.
        deferred_words_ = &m.words;
        interstitial(canvas, name);
        deferred_words_ = nullptr;
        m.rows_done += band;
        banded = true;
    }
    // Drawn ahead, one word a frame after the last band: each is a text raster of its own.
    if (m.rows_done >= m.h && (rows < 0 || !banded)) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        std::size_t until = rows < 0 ? m.words.size() : m.words_done + 1;
        for (; m.words_done < std::min(until, m.words.size()); ++m.words_done) {
            const Words& w = m.words[m.words_done];
            text(canvas, w.s, w.cx, w.cy, w.size, w.max_w, w.fill, w.outline);
        }
    }
    SDL_SetRenderTarget(renderer_, before);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip_before : nullptr);
    return true;
}

void AdvertRenderer::cached_banner(const GameView& view, const HouseAds& ads, int which) {
    // The banner is the same picture for seconds on end; shapes drawn in software cost a few
    // milliseconds a frame, so each of its pictures is drawn once into a texture.
    const std::string& name = ads.promotions()[static_cast<std::size_t>(which)].name;
    banners_.resize(ads.promotions().size());
    SDL_FPoint top = view.to_pixels(Vec3{0, -Camera::kHalfHeight + HouseAds::kBannerHeight, 0});
    // The strip runs from the banner's top to the view's bottom. For a view at y 0, 1920 high, a
    // top at 1719.6 gives y0 = 1719 and h = 201.
    int y0 = static_cast<int>(std::floor(top.y)), h = view.y + view.h - y0;
    if (h <= 0) return;
    if (banner_view_w_ != view.w || banner_view_h_ != view.h) {
        for (auto& t : banners_) t.reset();
        banner_view_w_ = view.w;
        banner_view_h_ = view.h;
    }
    TexturePtr& t = banners_[static_cast<std::size_t>(which)];
    if (!t) {
        t.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, view.w, h));
        SDL_Texture* before = SDL_GetRenderTarget(renderer_);
        // Either step can fail. With `t` left empty the next frame tries again, whereas the
        // interstitial remembers its failure.
        if (!t || SDL_SetRenderTarget(renderer_, t.get()) != 0) {
            // No render targets here: draw it straight away, every frame.
            t.reset();
            SDL_SetRenderTarget(renderer_, before);
            Canvas canvas(renderer_, view);
            banner(canvas, name);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        GameView local = view;
        local.x = 0;
        // Shifts the view so that screen row y0 becomes texture row 0: with view.y 0 and y0 1719,
        // the offset is -1719.
        local.y = view.y - y0;
        Canvas canvas(renderer_, local);
        banner(canvas, name);
        SDL_SetRenderTarget(renderer_, before);
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Rect dst = banner_place(view);
    unclipped(renderer_, [&] { SDL_RenderCopy(renderer_, t.get(), nullptr, &dst); });
}

// The banner's copy and its veil both take their rectangle from here, so they cover the same
// pixels. In a bar, the copy is stretched to the bar's size.
SDL_Rect AdvertRenderer::banner_place(const GameView& view) const {
    int output_w = 0, output_h = 0;
    SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
    SDL_Rect bar = view.banner_bar(output_h);
    if (!SDL_RectEmpty(&bar)) return bar;
    SDL_FPoint top = view.to_pixels(Vec3{0, -Camera::kHalfHeight + HouseAds::kBannerHeight, 0});
    int y0 = static_cast<int>(std::floor(top.y));
    return {view.x, y0, view.w, view.y + view.h - y0};
}

// The same veil as the game's dimming layer over the rest of the screen.
void AdvertRenderer::dim_banner(const GameView& view) {
    SDL_Rect veil = banner_place(view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kVeil.r, kVeil.g, kVeil.b, kVeil.a);
    unclipped(renderer_, [&] { SDL_RenderFillRect(renderer_, &veil); });
}

void AdvertRenderer::text(Canvas& canvas, const std::string& s, float cx, float cy, float size, float max_w,
                          SDL_Color fill, SDL_Color outline) {
    if (deferred_words_) {
        deferred_words_->push_back({s, cx, cy, size, max_w, fill, outline});
        return;
    }
    float ppu = canvas.view().pixels_per_unit();
    auto t = text_.get(s, size, ppu, fill, outline);
    // Width is taken to grow in step with size, so one correction is enough: text 8.4 wide at size
    // 0.6, with max_w 4.2, is made again at 0.3.
    if (t.texture && t.w > max_w) t = text_.get(s, size * max_w / t.w, ppu, fill, outline);
    if (!t.texture) return;
    Affine at;
    at.t = {cx, cy, 0};
    draw_quad(renderer_, canvas.view(), at, t.w, t.h, t.texture, {255, 255, 255, 255});
}

// The yellow plate is 0.16h smaller than the grey one both ways, leaving a rim of 0.08h. The word
// may take 1.4h of the plate's 1.44h.
void AdvertRenderer::ad_mark(Canvas& canvas, float cx, float cy, float h) {
    canvas.round_rect(cx, cy, h * 1.6f, h, h * 0.25f, {90, 90, 100, 255});
    canvas.round_rect(cx, cy, h * 1.6f - h * 0.16f, h * 0.84f, h * 0.2f, {255, 214, 0, 255});
    text(canvas, "Ad", cx, cy, h * 0.8f, h * 1.4f, {60, 50, 40, 255});
}

void AdvertRenderer::banner(Canvas& canvas, const std::string& name) {
    const float top = -Camera::kHalfHeight + HouseAds::kBannerHeight, bottom = -Camera::kHalfHeight;
    const float left = -Camera::kHalfWidth, right = Camera::kHalfWidth;
    canvas.gradient(left, top, right, bottom, {255, 226, 244, 255}, {232, 200, 255, 255});
    canvas.rect(left, top, right, top - 0.04f, {214, 80, 170, 255});
    float mid = (top + bottom) * 0.5f;
    canvas.circle(left + 0.55f, mid, 0.38f, kWhite);
    draw_cosmetic(canvas, name, left + 0.55f, mid, 0.3f);
    text(canvas, banner_line(name), 0.15f, mid - 0.02f, 0.42f, 3.6f, kInk);
    ad_mark(canvas, right - 0.3f, top - 0.2f, 0.26f);
}

// `name` is empty when nothing is offered: the advert is for the game alone.
void AdvertRenderer::interstitial(Canvas& canvas, const std::string& name) {
    // Painted back to front. When drawn in bands this runs once for each band, so the same name
    // must give the same shapes every time, or the bands would not join up.
    const float w = Camera::kHalfWidth, h = Camera::kHalfHeight;
    canvas.gradient(-w, h, w, -h, {255, 190, 226, 255}, {255, 240, 160, 255});
    // Sun rays and sparkles behind the drawing.
    for (int i = 0; i < 12; ++i) {
        // The rays start 30 degrees apart and are 0.13 radians wide, about 7 degrees. They spread
        // from (0, 0.3), the centre of the disc drawn next.
        float a = static_cast<float>(i) * 3.14159265f / 6.0f, b = a + 0.13f;
        canvas.polygon(
            {{0, 0.3f}, {6 * std::cos(a), 0.3f + 6 * std::sin(a)}, {6 * std::cos(b), 0.3f + 6 * std::sin(b)}},
            {255, 255, 255, 55});
    }
    canvas.circle(0, 0.3f, 2.0f, {255, 255, 255, 150});
    const Vec2 sparkles[] = {{-2.2f, 2.2f}, {2.1f, 1.9f},  {-1.9f, -1.8f},
                             {2.2f, -1.4f}, {-0.9f, 3.9f}, {1.0f, -2.9f}};
    for (std::size_t i = 0; i < std::size(sparkles); ++i)
        canvas.star(sparkles[i].x, sparkles[i].y, i % 2 ? 0.22f : 0.3f,
                    i % 2 ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 200, 40, 255});

    text(canvas, "Make your own", 0, 3.35f, 0.6f, 4.2f, kInk, kWhite);
    if (!name.empty()) {
        text(canvas, name + "!", 0, 2.55f, 0.95f, 5.0f, {230, 40, 130, 255}, kWhite);
        draw_cosmetic(canvas, name, 0, 0.2f, 1.6f);
    }
    text(canvas, "Mix it, make it, love it!", 0, -2.55f, 0.5f, 5.0f, kInk, kWhite);
    text(canvas, "Makeup Kitchen", 0, -3.5f, 0.75f, 5.0f, {255, 255, 255, 255}, {214, 60, 150, 255});
    ad_mark(canvas, -w + 0.55f, h - 0.45f, 0.42f);

    // The close button fills HouseAds::kCloseButton exactly: that box is what takes the press.
    const auto& box = HouseAds::kCloseButton;
    float cx = (box.x_min + box.x_max) * 0.5f, cy = (box.y_min + box.y_max) * 0.5f;
    float r = (box.x_max - box.x_min) * 0.5f;
    canvas.circle(cx, cy, r, {70, 60, 90, 255});
    canvas.circle(cx, cy, r * 0.86f, kWhite);
    // The cross reaches 0.42r along both axes, about 0.59r on the diagonal, so it stays inside the
    // white disc of 0.86r.
    float arm = r * 0.42f;
    canvas.line({cx - arm, cy - arm}, {cx + arm, cy + arm}, r * 0.2f, {70, 60, 90, 255});
    canvas.line({cx - arm, cy + arm}, {cx + arm, cy - arm}, r * 0.2f, {70, 60, 90, 255});
}

// The order counts: draw_cosmetic() uses a name's place here as its case number, so the list and
// the cases must change together.
std::vector<std::string> AdvertRenderer::drawn_cosmetics() {
    return {"blush", "eye shadow", "lipstick", "mascara", "nail polish"};
}

// Shapes are given in units of `s` around (cx, cy), with y upwards. At the banner's 0.3, a radius
// of 0.86 becomes 0.258; line widths scale too.
void AdvertRenderer::draw_cosmetic(Canvas& c, const std::string& name, float cx, float cy, float s) {
    auto P = [&](float x, float y) { return Vec2{cx + x * s, cy + y * s}; };
    auto rr = [&](float x, float y, float w, float h, float r, SDL_Color col) {
        c.round_rect(cx + x * s, cy + y * s, w * s, h * s, r * s, col);
    };
    auto circle = [&](float x, float y, float r, SDL_Color col) {
        c.circle(cx + x * s, cy + y * s, r * s, col);
    };
    const auto drawn = drawn_cosmetics();
    const auto at = std::find(drawn.begin(), drawn.end(), name);
    // "lipstick" is at place 2, so it takes case 2; a name not in the list gives -1 and gets the
    // jar.
    switch (at == drawn.end() ? -1 : at - drawn.begin()) {
        case 0: {  // blush: a round compact with a pink pan and a brush
            circle(0, 0.05f, 0.86f, {200, 60, 120, 255});
            circle(0, 0.05f, 0.74f, {255, 220, 230, 255});
            circle(0, 0.05f, 0.62f, {246, 120, 150, 255});
            c.ellipse(cx - 0.22f * s, cy + 0.3f * s, 0.2f * s, 0.1f * s, {255, 190, 205, 255});
            c.line(P(0.35f, -0.95f), P(0.95f, -0.35f), 0.14f * s, {160, 100, 60, 255});
            c.line(P(0.25f, -1.05f), P(0.42f, -0.88f), 0.2f * s, {200, 200, 210, 255});
            circle(0.15f, -1.15f, 0.17f, {255, 160, 180, 255});
            break;
        }
        case 1: {  // eye shadow: a palette of six colours
            rr(0, 0, 1.9f, 1.4f, 0.18f, {90, 50, 110, 255});
            rr(0, 0, 1.72f, 1.22f, 0.12f, {40, 30, 50, 255});
            const SDL_Color pans[6] = {{200, 150, 255, 255}, {120, 190, 255, 255}, {255, 200, 80, 255},
                                       {255, 130, 170, 255}, {120, 220, 170, 255}, {170, 110, 70, 255}};
            for (int i = 0; i < 6; ++i) {
                float x = -0.56f + 0.56f * static_cast<float>(i % 3), y = i < 3 ? 0.28f : -0.28f;
                circle(x, y, 0.23f, pans[i]);
                circle(x - 0.07f, y + 0.08f, 0.06f, {255, 255, 255, 120});
            }
            break;
        }
        case 2: {  // lipstick: gold case, red bullet with a slanted tip
            rr(0, -0.55f, 0.74f, 0.86f, 0.08f, {212, 160, 40, 255});
            c.rect(cx - 0.4f * s, cy - 0.06f * s, cx + 0.4f * s, cy - 0.18f * s, {170, 120, 20, 255});
            c.rect(cx - 0.3f * s, cy + 0.22f * s, cx + 0.3f * s, cy - 0.06f * s, {240, 200, 90, 255});
            c.polygon({P(-0.24f, 0.22f), P(0.24f, 0.22f), P(0.24f, 0.62f), P(-0.24f, 0.95f)},
                      {220, 20, 60, 255});
            c.line(P(-0.14f, 0.3f), P(-0.14f, 0.78f), 0.05f * s, {255, 120, 140, 255});
            c.line(P(-0.22f, -0.9f), P(-0.22f, -0.25f), 0.06f * s, {255, 230, 150, 255});
            break;
        }
        case 3: {  // mascara: a tube with its cap, and the wand beside it
            rr(-0.35f, -0.3f, 0.5f, 1.3f, 0.2f, {130, 60, 170, 255});
            rr(-0.35f, 0.62f, 0.5f, 0.56f, 0.1f, {200, 200, 215, 255});
            c.line(P(-0.47f, -0.8f), P(-0.47f, 0.2f), 0.06f * s, {190, 130, 230, 255});
            c.line(P(0.45f, -0.95f), P(0.45f, 0.25f), 0.07f * s, {150, 150, 160, 255});
            rr(0.45f, 0.6f, 0.24f, 0.72f, 0.1f, {30, 25, 35, 255});
            // Seven bristles, from y 0.3 to 0.9, cross a brush head spanning x 0.33 to 0.57, so
            // they stick out 0.03 on both sides.
            for (int i = 0; i < 7; ++i) {
                float y = 0.3f + 0.1f * static_cast<float>(i);
                c.line(P(0.3f, y), P(0.6f, y), 0.025f * s, {80, 70, 90, 255});
            }
            break;
        }
        case 4: {  // nail polish: a bottle with a black cap
            rr(0, -0.42f, 1.2f, 1.05f, 0.28f, {240, 50, 140, 255});
            rr(-0.28f, -0.3f, 0.16f, 0.6f, 0.08f, {255, 150, 200, 255});
            c.rect(cx - 0.2f * s, cy + 0.18f * s, cx + 0.2f * s, cy + 0.05f * s, {250, 220, 235, 255});
            rr(0, 0.62f, 0.5f, 0.9f, 0.1f, {35, 30, 40, 255});
            c.line(P(-0.12f, 0.3f), P(-0.12f, 0.95f), 0.05f * s, {110, 100, 120, 255});
            break;
        }
        default: {  // any other: a plain jar with a heart on its label
            rr(0, -0.3f, 1.3f, 1.2f, 0.22f, {150, 200, 255, 255});
            rr(0, 0.5f, 1.4f, 0.4f, 0.1f, {240, 120, 170, 255});
            rr(0, -0.3f, 0.8f, 0.6f, 0.12f, {255, 255, 255, 255});
            circle(-0.1f, -0.22f, 0.12f, {230, 40, 130, 255});
            circle(0.1f, -0.22f, 0.12f, {230, 40, 130, 255});
            // Joins the two circles into a heart: the top edge is nearly as wide as they are, and
            // the tip at -0.5 stays on the label, which ends at -0.6.
            c.polygon({P(-0.21f, -0.27f), P(0.21f, -0.27f), P(0, -0.5f)}, {230, 40, 130, 255});
            break;
        }
    }
}

}  // namespace mk
