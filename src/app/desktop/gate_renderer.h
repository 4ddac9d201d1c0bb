#pragma once
// The parental gate, drawn by the player in front of everything (the adverts included): the
// screen dimmed around a card in the prompts' style, the question in words, the digits typed so
// far, a number pad and a large close button, each key filling exactly the box that takes its press.
#include <SDL.h>

#include <string>

#include "app/desktop/canvas.h"
#include "app/desktop/game_view.h"
#include "app/desktop/text_renderer.h"
#include "platform/parental_gate.h"

namespace mk {

class GateRenderer {
  public:
    GateRenderer(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}
    void draw(const ParentalGate& gate, const GameView& view);

  private:
    void text(Canvas& canvas, const std::string& s, float cx, float cy, float size, float max_w,
              SDL_Color fill, SDL_Color outline = {0, 0, 0, 0});
    void key(Canvas& canvas, const ParentalGate::Box& box, const std::string& label, bool live);
    void entry(Canvas& canvas, const std::string& digits);
    void close_button(Canvas& canvas);

    SDL_Renderer* renderer_;
    TextRenderer& text_;
};

}  // namespace mk
