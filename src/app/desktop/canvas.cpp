/*
 * Turns flat shapes given in world units into coloured triangles for SDL_RenderGeometry. Curved
 * and many-sided shapes first build an outline of world points and pass it to one shared triangle
 * fan, while rectangles send their two triangles directly. The view maps each point to output
 * pixels at the last moment, so the shape code never deals in pixels, except to choose how finely
 * to divide an ellipse.
 */
#include "app/desktop/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mk {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// Joins the first point to each following pair: four points give triangles 0,1,2 and 0,2,3. This
// fills the shape correctly only if the first point sees the whole outline, as in any convex one.
// The last point is not joined back to the second.
void Canvas::fan(const std::vector<Vec2>& outline, SDL_Color c) {
    if (outline.size() < 3 || c.a == 0) return;
    vertices_.clear();
    indices_.clear();
    for (Vec2 p : outline) vertices_.push_back({view_.to_pixels(p), c, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Canvas::rect(float x0, float y0, float x1, float y1, SDL_Color c) { gradient(x0, y0, x1, y1, c, c); }

void Canvas::gradient(float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom) {
    // Sorted so that the top colour lands on the larger world y, whichever way round the caller
    // passes the two.
    float lo = std::min(y0, y1), hi = std::max(y0, y1);
    SDL_Vertex v[4] = {{view_.to_pixels(Vec2{x0, hi}), top, {0, 0}},
                       {view_.to_pixels(Vec2{x1, hi}), top, {0, 0}},
                       {view_.to_pixels(Vec2{x1, lo}), bottom, {0, 0}},
                       {view_.to_pixels(Vec2{x0, lo}), bottom, {0, 0}}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Canvas::round_rect(float cx, float cy, float w, float h, float radius, SDL_Color c) {
    // A radius beyond half the shorter side would push the corner centres past each other: 50 on a
    // 40 by 20 box becomes 10, leaving a pill.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    std::vector<Vec2> outline;
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    const Vec2 centres[4] = {{cx + hx, cy + hy}, {cx - hx, cy + hy}, {cx - hx, cy - hy}, {cx + hx, cy - hy}};
    constexpr int kSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSteps; ++i) {
            // Each corner sweeps a quarter turn, corner 1 from 90 to 180 degrees, so the centres
            // must stay in anticlockwise order from the upper right.
            float a = (static_cast<float>(corner) + static_cast<float>(i) / kSteps) * kPi * 0.5f;
            outline.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    fan(outline, c);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, SDL_Color c) {
    // Enough segments that the edge stays smooth at the size it has on screen.
    float px = std::max(rx, ry) * view_.pixels_per_unit();
    // A radius of 100 pixels gives 60 segments.
    int steps = std::clamp(static_cast<int>(px * 0.6f), 12, 96);
    std::vector<Vec2> outline;
    for (int i = 0; i < steps; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        outline.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    fan(outline, c);
}

void Canvas::polygon(std::initializer_list<Vec2> points, SDL_Color c) { fan(std::vector<Vec2>(points), c); }

void Canvas::line(Vec2 a, Vec2 b, float thickness, SDL_Color c) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A line without length has no direction, and the next step would divide by zero.
    if (len <= 0) return;
    float nx = -dy / len * thickness * 0.5f, ny = dx / len * thickness * 0.5f;
    fan({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

void Canvas::star(float cx, float cy, float r, SDL_Color c) {
    // Centre first, so the fan covers the concave outline.
    std::vector<Vec2> outline{{cx, cy}};
    // Eleven rim points, the last repeating the first tip, because the fan does not close itself
    // around a centre.
    for (int i = 0; i <= 10; ++i) {
        float a = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        float rr = (i % 2 == 0) ? r : r * 0.45f;
        outline.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fan(outline, c);
}

}  // namespace mk
