/*
 * Rasterises shapes into a mask of how much paint each cell can hold, then raises and lowers the
 * cells within those limits. The constructor fixes the mask and its total; stroke, clear and
 * decode change the cells and must keep the running sum equal to them, because coverage divides
 * that sum by the mask's total. They also raise the revision before stamping the rows they
 * touched, which is how a drawer finds what to redraw.
 */
#include "platform/coverage_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mk {

namespace {

// Counts the edges crossed by a ray from p towards larger x; an odd count means inside. j trails i
// and starts at the last point, which closes the polygon.
bool in_polygon(const std::vector<Vec2>& pts, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 &a = pts[i], &b = pts[j];
        // Comparing both ends with the same strict > counts a vertex shared by two edges
        // consistently and skips level edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool in_shape(const PaintShape& s, Vec2 p) {
    if (s.kind == PaintShape::Kind::Polygon) return in_polygon(s.points, p);
    // Scales the ellipse to a unit circle; the constructor has already refused radii that are not
    // above zero.
    float dx = (p.x - s.center.x) / s.radii.x, dy = (p.y - s.center.y) / s.radii.y;
    return dx * dx + dy * dy <= 1.0f;
}

struct Bounds {
    // Starts inside out, so the first point added sets both corners.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

CoverageGrid::CoverageGrid(std::vector<PaintShape> shapes) {
    if (shapes.empty()) throw std::invalid_argument("a paint layer without shapes");
    Bounds b;
    for (const PaintShape& s : shapes) {
        if (s.kind == PaintShape::Kind::Ellipse) {
            if (!(s.radii.x > 0) || !(s.radii.y > 0)) throw std::invalid_argument("an ellipse without size");
            b.add({s.center.x - s.radii.x, s.center.y - s.radii.y});
            b.add({s.center.x + s.radii.x, s.center.y + s.radii.y});
        } else {
            if (s.points.size() < 3) throw std::invalid_argument("a polygon of fewer than three points");
            for (Vec2 p : s.points) b.add(p);
        }
    }
    float w = (b.x1 - b.x0) / kCell, h = (b.y1 - b.y0) / kCell;
    // Checked before the casts to int, which are undefined for values out of range. The 2 leaves
    // room for the bare cells on both sides.
    if (!std::isfinite(w) || !std::isfinite(h) || w > kMaxCells - 2 || h > kMaxCells - 2)
        throw std::invalid_argument("a paint layer larger than " + std::to_string(kMaxCells) +
                                    " cells a side");
    // One bare cell around the shape keeps its soft edge from being cut by the grid's edge.
    cols_ = static_cast<int>(std::ceil(w)) + 2;
    // A height of 10.3 cells rounds up to 11 and gets 13 rows with the border.
    rows_ = static_cast<int>(std::ceil(h)) + 2;
    origin_ = {b.x0 - kCell, b.y0 - kCell};
    std::size_t n = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    mask_.assign(n, 0);
    cells_.assign(n, 0);
    row_rev_.assign(static_cast<std::size_t>(rows_), 0);
    // How much of each cell the shapes hold, from 4 x 4 samples: a cell on the edge takes only
    // that share of a full coat, so the paint's edge is smooth rather than a staircase of cells.
    constexpr int kSamples = 4;
    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the cell along each axis.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            int in = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Vec2 p{origin_.x +
                               (static_cast<float>(c) + (static_cast<float>(sx) + 0.5f) / kSamples) * kCell,
                           origin_.y +
                               (static_cast<float>(r) + (static_cast<float>(sy) + 0.5f) / kSamples) * kCell};
                    // A sample held by several shapes counts once, so overlapping shapes form a
                    // union.
                    if (std::any_of(shapes.begin(), shapes.end(),
                                    [&](const PaintShape& s) { return in_shape(s, p); }))
                        ++in;
                }
            // All 16 samples give 255, 8 give 127 and 1 gives 15, as the division truncates.
            auto full = static_cast<std::uint8_t>(in * 255 / (kSamples * kSamples));
            mask_[index(c, r)] = full;
            inside_ += full;
        }
    // A sliver thin enough to pass between the samples ends here, so a constructed grid has a
    // nonzero divisor for coverage.
    if (inside_ == 0) throw std::invalid_argument("a paint layer whose shapes hold no cell");
}

float CoverageGrid::coverage() const {
    if (inside_ == 0) return 0;
    return static_cast<float>(static_cast<double>(sum_) / static_cast<double>(inside_));
}

bool CoverageGrid::stroke(Vec2 center, float radius, float amount) {
    // Rejects values that are not finite before cell_of casts to int; a default-built grid has no
    // cells and returns here too.
    if (inside_ == 0 || !(radius > 0) || !std::isfinite(center.x) || !std::isfinite(center.y) ||
        !std::isfinite(amount) || amount == 0)
        return false;
    // The brush's own box of cells, clipped to the grid: the work is the brush's area.
    auto cell_of = [](float v) { return static_cast<int>(std::floor(v / kCell)); };
    int c0 = std::max(0, cell_of(center.x - radius - origin_.x)),
        c1 = std::min(cols_ - 1, cell_of(center.x + radius - origin_.x));
    int r0 = std::max(0, cell_of(center.y - radius - origin_.y)),
        r1 = std::min(rows_ - 1, cell_of(center.y + radius - origin_.y));
    // A brush wholly off the grid leaves an empty range after clipping.
    if (c0 > c1 || r0 > r1) return false;
    bool changed = false;
    // Rows changed by one stroke share this number, and it is adopted only once a cell changes, so
    // a stroke without effect causes no redraw.
    std::uint32_t rev = revision_ + 1;
    for (int r = r0; r <= r1; ++r) {
        float dy = origin_.y + (static_cast<float>(r) + 0.5f) * kCell - center.y;
        bool row_changed = false;
        for (int c = c0; c <= c1; ++c) {
            std::size_t i = index(c, r);
            if (!mask_[i]) continue;
            float dx = origin_.x + (static_cast<float>(c) + 0.5f) * kCell - center.x;
            float d2 = (dx * dx + dy * dy) / (radius * radius);
            if (d2 >= 1.0f) continue;
            // Soft: a full share at the centre, none at the rim.
            int add = static_cast<int>(std::lround(amount * 255.0f * (1.0f - d2)));
            // With amount 0.5 and d2 0.25, add is 96: a cell at 200 stops at 255, and an edge cell
            // of capacity 127 stops at 127. A negative amount stops at 0.
            int v = std::clamp(static_cast<int>(cells_[i]) + add, 0, static_cast<int>(mask_[i]));
            if (v == cells_[i]) continue;
            // Adding before subtracting keeps the unsigned sum from dipping below zero.
            sum_ = sum_ + static_cast<std::uint64_t>(v) - cells_[i];
            cells_[i] = static_cast<std::uint8_t>(v);
            row_changed = true;
        }
        if (row_changed) {
            revision_ = rev;
            touched_row(r);
            changed = true;
        }
    }
    return changed;
}

void CoverageGrid::clear() {
    // An already bare grid keeps its revision.
    if (sum_ == 0) return;
    std::fill(cells_.begin(), cells_.end(), 0);
    sum_ = 0;
    ++revision_;
    for (int r = 0; r < rows_; ++r) touched_row(r);
}

std::string CoverageGrid::encode() const {
    static const char kHex[] = "0123456789abcdef";
    std::string out = std::to_string(cols_) + "x" + std::to_string(rows_) + ":";
    out.reserve(out.size() + cells_.size() * 2);
    // Cells go row by row from the lowest, in index order; 200 becomes "c8".
    for (std::uint8_t v : cells_) {
        out += kHex[v >> 4];
        out += kHex[v & 15];
    }
    return out;
}

std::optional<std::string> CoverageGrid::decode(std::string_view text) {
    std::string head = std::to_string(cols_) + "x" + std::to_string(rows_) + ":";
    if (text.substr(0, head.size()) != head)
        return "cells of another size (this shape has " + head.substr(0, head.size() - 1) + ")";
    std::string_view digits = text.substr(head.size());
    // This makes both digit reads in the loop below stay within the text.
    if (digits.size() != cells_.size() * 2) return "cells cut short or too long";
    // Filled aside and moved in only after the last digit is checked, so a failure leaves the grid
    // as it was.
    std::vector<std::uint8_t> cells(cells_.size());
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int hi = hex_digit(digits[2 * i]), lo = hex_digit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return "a cell that is not two hex digits";
        cells[i] = std::min(static_cast<std::uint8_t>(hi * 16 + lo), mask_[i]);  // paint stays on the shape
        // Adds the capped value, so coverage cannot exceed 1 whatever the text held.
        sum += cells[i];
    }
    cells_ = std::move(cells);
    sum_ = sum;
    ++revision_;
    for (int r = 0; r < rows_; ++r) touched_row(r);
    return std::nullopt;
}

}  // namespace mk
