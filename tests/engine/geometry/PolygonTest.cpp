/*
 * Checks offsets, containment, simplicity and unions of polygons, mostly on small shapes whose
 * results can be worked out by hand. Winding runs through it all: it decides where an offset goes
 * and gives an area its sign, by which a union tells holes from outlines.
 */
#include "engine/geometry/Polygon.h"

#include <gmock/gmock.h>

namespace mirvel {
namespace {

using testing::DoubleNear;
using testing::UnorderedElementsAre;

// A U whose gap is the cell from (1, 0) to (2, 2).
const Polygon CUP{{{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}}};

TEST(Polygon, AnOffsetKeepsCornersSharpAndFollowsTheWinding) {
    Polygon square{{{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}};
    EXPECT_EQ(square.Offset(-1), (Polygon{{{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}}}));
    // Reversed, the same -1 pushes outwards: 4 + 2 = 6 a side, and an area of 36 that is negative
    // for this winding.
    std::ranges::reverse(square.vertices);
    EXPECT_EQ(square.Offset(-1).SignedArea(), -36);
    EXPECT_THROW((Polygon{{{0, 0}, {0, 0}, {1, 1}}}.Offset(1)), GeometryError);
}

TEST(Polygon, ContainmentLooksAtEdgesAsWellAsVertices) {
    EXPECT_TRUE(CUP.Contains(Polygon::Rectangle({0.5, 2.2}, {2.5, 2.8})));
    // All four corners lie in the arms of the cup, so testing vertices alone would accept it.
    EXPECT_FALSE(CUP.Contains(Polygon::Rectangle({0.5, 0.5}, {2.5, 1}))) << "it bridges the gap";
    EXPECT_FALSE(CUP.Contains(Polygon::Rectangle({0.5, 2}, {2.5, 2.8}))) << "it touches the outline";
    EXPECT_TRUE(CUP.Contains(CUP.InnermostPoint()));
}

TEST(Polygon, ARingThatMeetsItselfOrHasNoAreaIsNotSimple) {
    EXPECT_TRUE(CUP.IsSimple());
    // In turn: no vertices, all on one line, two edges that cross, and a vertex given twice.
    for (const Polygon& ring : {Polygon{}, Polygon{{{0, 0}, {1, 1}, {2, 2}}}, Polygon{{{0, 0}, {3, 3}, {3, 0}, {0, 1}}},
                                Polygon{{{0, 0}, {2, 0}, {2, 0}, {0, 2}}}})
        EXPECT_FALSE(ring.IsSimple());
}

TEST(Polygon, AUnionClosesCracksAndReportsHoles) {
    std::vector<double> areas;
    // The rectangle fills the lower half of the gap but for a crack of 0.00001. Once that is
    // closed, the outline is 3 * 3 = 9 and the upper half remains as a hole of area -1.
    for (const Polygon& ring : Union(std::array{CUP, Polygon::Rectangle({1.00001, 0}, {2, 1})})) {
        EXPECT_EQ(ring.vertices.size(), 4);
        areas.push_back(ring.SignedArea());
    }
    EXPECT_THAT(areas, UnorderedElementsAre(DoubleNear(9, 1e-3), DoubleNear(-1, 1e-3)));
}

} // namespace
} // namespace mirvel
