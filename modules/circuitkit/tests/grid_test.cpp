// The grid's cells: which edge a click is nearest to, and the numbering of the unknowns.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "re_grid.h"

namespace {

const TReGrid grid{13, 7};

struct TLookupCase {
    TPoint point;
    std::optional<TPoint> edge;
};

TEST(ReGrid, AClickFindsTheNearestEdgeAndNothingElse) {
    const TLookupCase cases[] = {
        {{63, 28}, TPoint(1, 0)},     // the centre of the first horizontal edge
        {{37, 41}, TPoint(0, 1)},     // half-way from node (0, 0) down to edge (0, 1): rounds up
        {{37, 40}, std::nullopt},     // just above half-way: still the node
        {{50, 28}, TPoint(1, 0)},     // half-way between node (0, 0) and edge (1, 0)
        {{49, 28}, std::nullopt},     // just before half-way: the node
        {{37, 28}, std::nullopt},     // a node
        {{63, 54}, std::nullopt},     // an unused cell (1, 1)
        {{349, 184}, std::nullopt},   // the last node (12, 6)
        {{336, 184}, std::nullopt},   // half-way to it from the left: rounds up onto the node
        {{335, 184}, TPoint(11, 6)},  // the last horizontal edge
        {{349, 171}, std::nullopt},   // half-way down to the last node: the node
        {{349, 170}, TPoint(12, 5)},  // a pixel higher: the last vertical edge
        {{362, 184}, std::nullopt},   // half-way right of the grid: column 13 does not exist
        {{361, 54}, TPoint(12, 1)},   // just inside the last column
        {{24, 54}, TPoint(0, 1)},     // half-way left of column 0 rounds up to column 0
        {{23, 54}, std::nullopt},     // a pixel further: column -1 (floor, not truncation)
        {{10, 54}, std::nullopt},     // column -1 too, which truncation would take as 0
        {{50, 15}, TPoint(1, 0)},     // half a pitch above edge (1, 0) rounds up to row 0
        {{50, 14}, std::nullopt},     // a pixel higher: row -1
        {{-500, -500}, std::nullopt}, {{5000, 5000}, std::nullopt},
    };
    for (const TLookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        const std::optional<TPoint> edge = grid.EdgeAt(c.point);
        ASSERT_EQ(edge.has_value(), c.edge.has_value());
        if (edge) {
            EXPECT_EQ(*edge, *c.edge);
        }
    }
}

TEST(ReGrid, EveryCellCentreIsFoundAgainWhenItIsAnEdge) {
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            const std::optional<TPoint> edge = grid.EdgeAt(TReGrid::Centre(i, j));
            EXPECT_EQ(edge.has_value(), TReGrid::IsEdge(i, j)) << i << ", " << j;
            if (edge) {
                EXPECT_EQ(*edge, TPoint(i, j));
            }
        }
    }
}

TEST(ReGrid, NodesAndEdgesNumberTheUnknownsOneToOne) {
    EXPECT_EQ(grid.Unknowns(), 73);
    EXPECT_EQ(grid.Nodes(), 28);
    std::set<int> potentials, currents;
    int horizontal = 0, vertical = 0;
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (TReGrid::IsNode(i, j)) {
                const int k = grid.NodeIndex(i, j);
                EXPECT_GE(k, 0);
                EXPECT_LT(k, 28);
                EXPECT_TRUE(potentials.insert(k).second) << i << ", " << j;
            } else if (TReGrid::IsEdge(i, j)) {
                const int k = grid.EdgeIndex(i, j);
                EXPECT_GE(k, 28);
                EXPECT_LT(k, 73);
                EXPECT_TRUE(currents.insert(k).second) << i << ", " << j;
                ++(TReGrid::IsHorizontal(j) ? horizontal : vertical);
            }
        }
    }
    EXPECT_EQ(potentials.size(), 28u);
    EXPECT_EQ(currents.size(), 45u);
    EXPECT_EQ(horizontal, 24);
    EXPECT_EQ(vertical, 21);
    // Row by row: the six horizontal edges of row 0, then the seven vertical ones of row 1.
    EXPECT_EQ(grid.EdgeIndex(1, 0), 28);
    EXPECT_EQ(grid.EdgeIndex(11, 0), 33);
    EXPECT_EQ(grid.EdgeIndex(0, 1), 34);
    EXPECT_EQ(grid.EdgeIndex(12, 1), 40);
    EXPECT_EQ(grid.EdgeIndex(1, 2), 41);
    EXPECT_EQ(grid.EdgeIndex(11, 6), 72);
    EXPECT_EQ(grid.NodeIndex(12, 6), 27);
    EXPECT_EQ(grid.NodeIndex(0, 2), 7);
}

TEST(ReGrid, AnEdgeJoinsItsLeftOrUpperNodeToItsRightOrLowerOne) {
    EXPECT_EQ(grid.FirstNode(3, 2), TPoint(2, 2));
    EXPECT_EQ(grid.SecondNode(3, 2), TPoint(4, 2));
    EXPECT_EQ(grid.FirstNode(4, 3), TPoint(4, 2));
    EXPECT_EQ(grid.SecondNode(4, 3), TPoint(4, 4));
}

}  // namespace
