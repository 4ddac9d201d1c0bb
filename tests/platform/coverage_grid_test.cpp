// Paint on a coverage grid: it stays on its shape, builds up and stops at full, wipes off, and
// comes back from its text as it was.
#include "platform/coverage_grid.h"

#include <gtest/gtest.h>

namespace mk {
namespace {

// Two cheeks 1 apart with the nose bare between them.
CoverageGrid cheeks() {
    PaintShape left{.center = {-0.5f, 0}, .radii = {0.2f, 0.15f}};
    PaintShape right{.center = {0.5f, 0}, .radii = {0.2f, 0.15f}};
    return CoverageGrid({left, right});
}

// The cell under a point of the grid's own units (the point must lie on the grid).
std::uint8_t at(const CoverageGrid& g, Vec2 p) {
    int c = static_cast<int>((p.x - g.origin().x) / CoverageGrid::kCell);
    int r = static_cast<int>((p.y - g.origin().y) / CoverageGrid::kCell);
    EXPECT_TRUE(c >= 0 && c < g.cols() && r >= 0 && r < g.rows()) << p.x << ", " << p.y;
    if (c < 0 || c >= g.cols() || r < 0 || r >= g.rows()) return 0;
    return g.value(c, r);
}

void sweep(CoverageGrid& g, float y, float amount, float radius = 0.12f) {
    for (float x = -0.8f; x <= 0.8f; x += 0.02f) g.stroke({x, y}, radius, amount);
}

TEST(CoverageGrid, AStrokeAcrossTheGapPaintsOnlyTheShapes) {
    CoverageGrid g = cheeks();
    sweep(g, 0, 0.3f);
    EXPECT_GT(at(g, {-0.5f, 0}), 0);
    EXPECT_GT(at(g, {0.5f, 0}), 0);
    EXPECT_EQ(at(g, {0, 0}), 0);          // the nose
    EXPECT_EQ(at(g, {-0.68f, 0.1f}), 0);  // beside the cheek's curve, under the brush
    // Off the grid altogether, and strokes that are no strokes, change nothing.
    EXPECT_FALSE(g.stroke({5, 5}, 0.2f, 1));
    EXPECT_FALSE(g.stroke({-0.5f, 0}, 0, 1));
    EXPECT_FALSE(g.stroke({NAN, 0}, 0.2f, 1));
}

TEST(CoverageGrid, CoverageGrowsWithEachPassAndStopsAtFull) {
    CoverageGrid g = cheeks();
    float last = g.coverage();
    EXPECT_EQ(last, 0);
    for (int pass = 0; pass < 3; ++pass) {
        for (float y = -0.2f; y <= 0.2f; y += 0.05f) sweep(g, y, 0.005f);
        EXPECT_GT(g.coverage(), last);
        last = g.coverage();
    }
    EXPECT_LT(last, 1);
    for (int pass = 0; pass < 40; ++pass)
        for (float y = -0.2f; y <= 0.2f; y += 0.05f) sweep(g, y, 0.5f);
    EXPECT_FLOAT_EQ(g.coverage(), 1);
    // A cell on the shape's edge is full at its share of a coat, never more.
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) EXPECT_EQ(g.value(c, r), g.capacity(c, r));
}

TEST(CoverageGrid, AWipeTakesThePaintOffAndChangesAreCountedByRow) {
    CoverageGrid g = cheeks();
    std::uint32_t before = g.revision();
    g.stroke({-0.5f, 0}, 0.1f, 1);
    EXPECT_GT(g.revision(), before);
    int changed = 0;
    for (int r = 0; r < g.rows(); ++r) changed += g.row_revision(r) > before;
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, g.rows());  // only the rows under the brush
    for (int i = 0; i < 10; ++i) sweep(g, 0, -1, 0.3f);
    EXPECT_EQ(g.coverage(), 0);
}

TEST(CoverageGrid, ItsTextGivesTheSameCellsBackAndBadTextChangesNothing) {
    CoverageGrid g = cheeks();
    sweep(g, 0, 0.6f);
    std::string text = g.encode();
    CoverageGrid back = cheeks();
    EXPECT_EQ(back.decode(text), std::nullopt);
    EXPECT_EQ(back.encode(), text);
    EXPECT_FLOAT_EQ(back.coverage(), g.coverage());

    CoverageGrid small({PaintShape{.center = {0, 0}, .radii = {0.1f, 0.1f}}});
    std::string bad_digit = text;
    bad_digit.back() = 'z';
    for (const std::string& wrong : {bad_digit, text.substr(0, text.size() - 2), small.encode()}) {
        CoverageGrid g2 = cheeks();
        EXPECT_NE(g2.decode(wrong), std::nullopt) << wrong.substr(0, 12);
        EXPECT_EQ(g2.coverage(), 0);
    }
}

TEST(CoverageGrid, ShapesThatHoldNoCellsOrTooManyAreRefused) {
    using K = PaintShape::Kind;
    EXPECT_THROW(CoverageGrid(std::vector<PaintShape>{}), std::invalid_argument);
    EXPECT_THROW(CoverageGrid({PaintShape{.center = {0, 0}, .radii = {0, 1}}}), std::invalid_argument);
    EXPECT_THROW(CoverageGrid({PaintShape{.kind = K::Polygon, .points = {{0, 0}, {1, 1}}}}),
                 std::invalid_argument);
    EXPECT_THROW(CoverageGrid({PaintShape{.center = {0, 0}, .radii = {50, 50}}}), std::invalid_argument);
    CoverageGrid triangle({PaintShape{.kind = K::Polygon, .points = {{0, 0}, {1, 0}, {0, 1}}}});
    triangle.stroke({0.8f, 0.8f}, 0.1f, 1);  // outside the triangle, inside its box
    EXPECT_EQ(triangle.coverage(), 0);
}

}  // namespace
}  // namespace mk
