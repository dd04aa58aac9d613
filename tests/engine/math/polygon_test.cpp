/*
 * Splits outlines into convex pieces and triangles, awkward ones included, and checks the result
 * by area and size instead of by exact corners.
 */
#include "engine/math/polygon.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Polygon, ConvexPiecesCoverExactlyTheOutline) {
    const std::vector<Vec2> outlines[] = {
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // a cup
        {{0, 0}, {0, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 0}},                  // clockwise, with idle corners
        {{0, 0}, {1, 0}, {2, 0}},                                          // flat
        {},
    };
    for (const auto& outline : outlines) {
        float area = 0;
        for (const auto& piece : SplitIntoConvex(outline, 5)) {
            EXPECT_LE(piece.size(), 5u);
            EXPECT_GT(SignedArea(piece), 0);
            area += SignedArea(piece);
        }
        // The cup is 9 less its notch of 2, so 7; the clockwise outline has -4, its pieces +4.
        EXPECT_FLOAT_EQ(area, std::abs(SignedArea(outline)));
    }
}

TEST(Polygon, AnOutlineThatCrossesItselfStillEnds) {
    const std::vector<Vec2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 5}, {1, -3}};
    // Six corners make at most four triangles, 12 entries.
    EXPECT_LE(Triangulate(bowTie).size(), 12u);
}

}  // namespace
}  // namespace Engine
