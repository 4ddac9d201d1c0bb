/*
 * Paints the gate as a stack of shapes from back to front: a dim sheet over the camera's whole
 * area, the card, its title band and close button, then the question or the countdown, the typed
 * digits and the pad. draw() is the way in and does nothing while the gate is closed; the helpers
 * paint one part each through the same Canvas, so a later call covers an earlier one. Positions
 * are world units with y pointing up, and the boxes come from ParentalGate. The gate is only read
 * here, so its state decides the picture and not the reverse.
 */
#include "app/desktop/gate_renderer.h"

#include <cmath>

#include "app/desktop/quad.h"

namespace mk {

namespace {

using Box = ParentalGate::Box;

// The prompts' colours: a cream card with a gold rim, a pink title band, round buttons.
constexpr SDL_Color kDim{20, 10, 30, 170};
constexpr SDL_Color kShadow{201, 150, 46, 80};
constexpr SDL_Color kRim{240, 180, 60, 255};
constexpr SDL_Color kCard{255, 250, 238, 255};
constexpr SDL_Color kBand{242, 103, 159, 255};
constexpr SDL_Color kBandRim{217, 87, 141, 255};
constexpr SDL_Color kInk{120, 24, 96, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kAnswerRim{80, 120, 200, 255};
constexpr SDL_Color kAnswerTop{190, 225, 255, 255};
constexpr SDL_Color kAnswerBottom{120, 180, 245, 255};
constexpr SDL_Color kDeadRim{150, 150, 165, 255};
constexpr SDL_Color kDeadTop{225, 225, 232, 255};
constexpr SDL_Color kDeadBottom{195, 195, 205, 255};

float width(const Box& b) { return b.x_max - b.x_min; }
float height(const Box& b) { return b.y_max - b.y_min; }

}  // namespace

// Centred on (cx, cy). A string wider than `max_w` is made a second time at a size cut by the same
// ratio: 2.0 wide for a limit of 1.5 gives 0.75 of the size. Short strings are never enlarged.
void GateRenderer::text(Canvas& canvas, const std::string& s, float cx, float cy, float size, float max_w,
                        SDL_Color fill, SDL_Color outline) {
    float ppu = canvas.view().pixels_per_unit();
    auto t = text_.get(s, size, ppu, fill, outline);
    if (t.texture && t.w > max_w) t = text_.get(s, size * max_w / t.w, ppu, fill, outline);
    // Covers both fetches, the first and the shrunken one: without a texture the label is left out
    // and the rest of the card still draws.
    if (!t.texture) return;
    Affine at;
    at.t = {cx, cy, 0};
    draw_quad(renderer_, canvas.view(), at, t.w, t.h, t.texture, {255, 255, 255, 255});
}

void GateRenderer::key(Canvas& canvas, const Box& box, const std::string& label, bool live) {
    Vec2 c = box.centre();
    float w = width(box), h = height(box), r = h * 0.3f;
    // A locked pad is greyed: nothing on it can be pressed yet.
    SDL_Color rim = live ? kAnswerRim : kDeadRim, top = live ? kAnswerTop : kDeadTop,
              bottom = live ? kAnswerBottom : kDeadBottom;
    canvas.round_rect(c.x, c.y - 0.05f, w, h, r, {60, 90, 160, 90});  // its shadow, inside the box
    // Taking 0.06 off the height and moving up by 0.03 keeps the rim's top on the box's top edge
    // and lifts its bottom by 0.06, which leaves the shadow showing below.
    canvas.round_rect(c.x, c.y + 0.03f, w, h - 0.06f, r, rim);
    // 0.14 less than the rim in both directions around the same centre, so 0.07 of rim shows on
    // each side.
    canvas.round_rect(c.x, c.y + 0.03f, w - 0.14f, h - 0.2f, r * 0.8f, bottom);
    canvas.round_rect(c.x, c.y + 0.1f, w - 0.2f, h * 0.5f, r * 0.7f, top);
    canvas.round_rect(c.x, c.y + h * 0.2f, w - 0.4f, h * 0.22f, h * 0.11f, {255, 255, 255, 90});
    // Outlined in the rim's colour, so the label turns grey along with a locked key.
    text(canvas, label, c.x, c.y + 0.02f, h * 0.6f, w * 0.8f, kWhite, rim);
}

// Digits fill the places from the left and an empty place gets a dash: with "7" typed, a 7 stands
// on the left and a dash on the right. A third digit would not be drawn.
void GateRenderer::entry(Canvas& canvas, const std::string& digits) {
    const Box& box = ParentalGate::kEntry;
    Vec2 c = box.centre();
    canvas.round_rect(c.x, c.y, width(box), height(box), 0.2f, kBandRim);
    canvas.round_rect(c.x, c.y, width(box) - 0.08f, height(box) - 0.08f, 0.17f, kWhite);
    // Two places, so a grown-up sees at once that the answer has two digits.
    for (int i = 0; i < 2; ++i) {
        float x = c.x + (i == 0 ? -0.4f : 0.4f);
        if (i < static_cast<int>(digits.size()))
            text(canvas, digits.substr(static_cast<std::size_t>(i), 1), x, c.y, 0.55f, 0.6f, kInk);
        else
            canvas.rect(x - 0.22f, box.y_min + 0.2f, x + 0.22f, box.y_min + 0.14f, kBand);
    }
}

void GateRenderer::close_button(Canvas& canvas) {
    const Box& box = ParentalGate::kClose;
    Vec2 c = box.centre();
    float r = width(box) * 0.5f;
    canvas.circle(c.x, c.y, r, {160, 40, 80, 255});
    canvas.circle(c.x, c.y, r * 0.84f, {255, 110, 150, 255});
    // The cross runs `arm` both across and up, so its ends lie about 0.54 r from the centre (0.38
    // r times the square root of 2), within the 0.84 r of the inner disc.
    float arm = r * 0.38f;
    canvas.line({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, r * 0.22f, kWhite);
    canvas.line({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, r * 0.22f, kWhite);
}

void GateRenderer::draw(const ParentalGate& gate, const GameView& view) {
    if (!gate.open()) return;
    Canvas canvas(renderer_, view);
    const float w = Camera::kHalfWidth, h = Camera::kHalfHeight;
    // Corners go left, top, right, bottom; the camera's half sizes around the origin cover all of
    // the view.
    canvas.rect(-w, h, w, -h, kDim);

    const Box& p = ParentalGate::kPanel;
    Vec2 c = p.centre();
    float pw = width(p), ph = height(p);
    // The shadow goes first, a little right and down, so that only its edge shows past the card
    // drawn over it.
    canvas.round_rect(c.x + 0.03f, c.y - 0.1f, pw, ph, 0.45f, kShadow);
    canvas.round_rect(c.x, c.y, pw, ph, 0.45f, kRim);
    canvas.round_rect(c.x, c.y, pw - 0.14f, ph - 0.14f, 0.4f, kCard);

    // The title band, left of the close button.
    float band_l = p.x_min + 0.25f, band_r = ParentalGate::kClose.x_min - 0.12f, band_y = 2.1f;
    // The rim is 0.08 larger than the band in both directions, so 0.04 of it shows all round. The
    // right end depends on the close button's box, so moving that button resizes the band.
    canvas.round_rect((band_l + band_r) / 2, band_y, band_r - band_l, 0.6f, 0.3f, kBandRim);
    canvas.round_rect((band_l + band_r) / 2, band_y, band_r - band_l - 0.08f, 0.52f, 0.26f, kBand);
    text(canvas, "For grown-ups", (band_l + band_r) / 2, band_y, 0.36f, band_r - band_l - 0.3f, kWhite);
    close_button(canvas);

    // Between the band and the entry: the question, or how long a wrong answer keeps it locked.
    float question_y = (band_y - 0.3f + ParentalGate::kEntry.y_max) / 2;
    bool live = !gate.locked();
    // Seconds are rounded up: 4.2 left reads "5 s", and 0 is not shown while any part of a second
    // remains.
    std::string ask =
        live ? "What is " + gate.question().words + "?"
             : "Try again in " + std::to_string(static_cast<int>(std::ceil(gate.lockout_left()))) + " s";
    text(canvas, ask, 0, question_y, 0.46f, pw - 0.4f, kInk);
    entry(canvas, gate.entry());
    // An index other than clear or OK is its own label, so key_box(k) has to be the box of digit
    // k. The pad is drawn while locked too, only greyed.
    for (int k = 0; k < ParentalGate::kKeys; ++k)
        key(canvas, ParentalGate::key_box(k),
            k == ParentalGate::kClear ? "C"
            : k == ParentalGate::kOk  ? "OK"
                                      : std::to_string(k),
            live);
}

}  // namespace mk
