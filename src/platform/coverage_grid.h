#pragma once
// Paint on a shape, kept as a grid of cells of a fixed size in the object's own units: each cell
// holds how much paint covers it (0 bare, 255 full). Only cells inside the shape (ellipses and
// polygons, rasterised once) take paint, a cell on its edge only its share, so a stroke that
// strays off the shape paints nothing there. A stroke touches the cells under the brush only, and the
// coverage is kept as a running sum, so neither costs more for a larger shape.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace mk {

struct PaintShape {
    enum class Kind { Ellipse, Polygon } kind = Kind::Ellipse;
    Vec2 center = {}, radii = {};   // an ellipse
    std::vector<Vec2> points = {};  // a polygon, in order (even-odd rule)
};

class CoverageGrid {
  public:
    static constexpr float kCell = 0.04f;  // object units a side
    static constexpr int kMaxCells = 512;  // a side; beyond it the shape is a content error

    CoverageGrid() = default;
    // Throws std::invalid_argument for no shapes, a degenerate one or a grid too large.
    explicit CoverageGrid(std::vector<PaintShape> shapes);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Vec2 origin() const { return origin_; }  // the lower-left corner of cell (0, 0), object units
    Vec2 size() const { return {static_cast<float>(cols_) * kCell, static_cast<float>(rows_) * kCell}; }
    bool inside(int col, int row) const { return mask_[index(col, row)] != 0; }
    // The most paint the cell takes: 255 inside the shape, less on its edge, 0 outside.
    std::uint8_t capacity(int col, int row) const { return mask_[index(col, row)]; }
    std::uint8_t value(int col, int row) const { return cells_[index(col, row)]; }

    // How much of the shape is covered, 0..1: the mean of its cells.
    float coverage() const;
    // Raises (or, negative, lowers) the cells within `radius` of `center` by `amount` of a full
    // coat at the centre, softly less towards the edge. True when a cell changed.
    bool stroke(Vec2 center, float radius, float amount);
    void clear();

    // Changes are counted: a drawer that saw revision N updates the rows changed after it.
    std::uint32_t revision() const { return revision_; }
    std::uint32_t row_revision(int row) const { return row_rev_[static_cast<std::size_t>(row)]; }

    // The cells as text ("COLSxROWS:" then two hex digits a cell), and back. Decoding text of
    // another size or with a bad digit changes nothing and says why.
    std::string encode() const;
    std::optional<std::string> decode(std::string_view text);

  private:
    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }
    void touched_row(int row) { row_rev_[static_cast<std::size_t>(row)] = revision_; }

    int cols_ = 0, rows_ = 0;
    Vec2 origin_;
    std::vector<std::uint8_t> mask_, cells_;
    std::vector<std::uint32_t> row_rev_;
    std::uint64_t sum_ = 0;     // of the cells
    std::uint64_t inside_ = 0;  // of their capacities
    std::uint32_t revision_ = 0;
};

// A paint layer a scene object carries: the grid, drawn in its colour at its sorting order.
struct PaintLayer {
    CoverageGrid grid;
    Color color;
    bool enabled = true;
    int order = 0;
};

}  // namespace mk
