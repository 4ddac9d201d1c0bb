#pragma once
// Flat shapes in world units, for what the player draws itself (the house adverts).
#include <SDL.h>

#include <initializer_list>
#include <vector>

#include "app/desktop/game_view.h"
#include "platform/math.h"

namespace mk {

class Canvas {
  public:
    Canvas(SDL_Renderer* renderer, const GameView& view) : renderer_(renderer), view_(view) {}

    void rect(float x0, float y0, float x1, float y1, SDL_Color c);
    void gradient(float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom);
    void round_rect(float cx, float cy, float w, float h, float radius, SDL_Color c);
    void ellipse(float cx, float cy, float rx, float ry, SDL_Color c);
    void circle(float cx, float cy, float r, SDL_Color c) { ellipse(cx, cy, r, r, c); }
    // A convex polygon, points in order.
    void polygon(std::initializer_list<Vec2> points, SDL_Color c);
    void line(Vec2 a, Vec2 b, float thickness, SDL_Color c);
    // A five-pointed star.
    void star(float cx, float cy, float r, SDL_Color c);

    const GameView& view() const { return view_; }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    void fan(const std::vector<Vec2>& outline, SDL_Color c);

    SDL_Renderer* renderer_;
    GameView view_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace mk
