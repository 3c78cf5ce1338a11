// The axes and grids of a rectangular graph: rulers set up from the context's scale (positions,
// pixels per position, direction, blocks) so that every dash and line falls on the context's
// pixel of its value; the preconditions on a zero step; a graph drawn whole.
#include <gtest/gtest.h>

#include "classlib/checks.h"
#include "graph_test_canvas.h"
#include "scenekit/graph_axis.h"
#include "scenekit/graph_grid_lines.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkGray;

class GraphAxes : public GraphBench {};

TEST_F(GraphAxes, PositionsRoundFromTheContextsOrigin) {
    auto* ctx = new TRectGraphContext(window, TPoint(50, 150), 20, -10, 1, 0);
    auto* axis = new TRectGraphHAxis(ctx, "t", 0, 10, 2, 0);
    EXPECT_EQ(axis->GetPosRange(), TRange<int>(0, 5));  // -0.5 rounds to 0, 4.5 to 5
    EXPECT_EQ(axis->GetContext(), ctx);
    EXPECT_EQ(axis->GetRefPoint(), TPoint(0, 0));
    EXPECT_EQ(axis->GetParent(), ctx);
    EXPECT_EQ(axis->GetCaption(), "t");
    EXPECT_EQ(axis->GetPixelsPerPos().upper, 2400);  // 40 pixels per step of 2
    EXPECT_EQ(axis->GetPixelsPerPos().lower, 60);
    EXPECT_EQ(axis->GetBlock(), &TScale::block5);
    EXPECT_EQ(axis->GetOriginPos(), 0);
    // The default arrow: 3 behind the first dash, 20 beyond the last.
    EXPECT_EQ(axis->GetBeginPoint(), TPoint(-3, 0));
    EXPECT_EQ(axis->GetEndPoint(), TPoint(220, 0));

    auto* grid = new TRectGraphHGridLines(ctx, -2, 4, 0.5);
    EXPECT_EQ(grid->GetPixelsPerPos().upper, 300);  // 5 pixels per step
    EXPECT_EQ(grid->GetPosRange(), TRange<int>(-4, 8));
    EXPECT_EQ(grid->GetLow(), 0);
    EXPECT_EQ(grid->GetHigh(), 0);
    auto* vgrid = new TRectGraphVGridLines(ctx, 0, 10, 0.5);
    EXPECT_EQ(vgrid->CoordFromPos(1), 10);  // 600 / 60
    Open();
}

TEST_F(GraphAxes, TheDirectionFollowsTheSignOfTheScale) {
    auto* up = new TRectGraphContext(window, TPoint(50, 150), 20, -10, 0, 0);
    auto* down = new TRectGraphContext(window, TPoint(50, 150), -20, 10, 0, 0);
    struct {
        TRuler* ruler;
        unsigned flags;
    } const cases[] = {
        {new TRectGraphHAxis(up, "", 0, 5, 1, TRuler::rfReversed), 0},
        {new TRectGraphHAxis(down, "", 0, 5, 1, 0), TRuler::rfReversed},
        {new TRectGraphVAxis(up, "", 0, 5, 1, 2), 3},
        {new TRectGraphVAxis(down, "", 0, 5, 1, 0x43), 0x42},
        {new TRectGraphHGridLines(up, 0, 5, 1), 0x41},
        {new TRectGraphHGridLines(down, 0, 5, 1), 0x40},
        {new TRectGraphVGridLines(up, 0, 5, 1), 0x40},
        {new TRectGraphVGridLines(down, 0, 5, 1), 0x41},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].ruler->GetFlags(), cases[i].flags) << i;
    }
    Open();
}

// For each scale, every position of every ruler stands on the context's pixel of its value.
TEST_F(GraphAxes, DashesAndLinesFallOnTheContextsPixels) {
    struct {
        double px, py, x0, y0, step;
    } const scales[] = {
        {20, -10, 0, 0, 0.5},
        {20, -10, 1, -2, 2},
        {-15, 6, 0.5, 3, 1},
        {30, -30, -1, 1, 0.1},
    };
    struct TPlaced {
        const TRuler* ruler;
        double origin, step;
        bool horizontal;
        const TRectGraphContext* ctx;
    };
    std::vector<TPlaced> placed;
    for (const auto& s : scales) {
        auto* ctx = new TRectGraphContext(window, TPoint(100, 100), s.px, s.py, s.x0, s.y0);
        const double x0 = s.x0, y0 = s.y0;
        placed.push_back(
            {new TRectGraphHAxis(ctx, "", x0 - 2, x0 + 3, s.step, 0), x0, s.step, true, ctx});
        placed.push_back(
            {new TRectGraphVAxis(ctx, "", y0 - 3, y0 + 2, s.step, 0), y0, s.step, false, ctx});
        placed.push_back(
            {new TRectGraphVGridLines(ctx, x0 - 2, x0 + 3, s.step), x0, s.step, true, ctx});
        placed.push_back(
            {new TRectGraphHGridLines(ctx, y0 - 3, y0 + 2, s.step), y0, s.step, false, ctx});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const TPlaced& p = placed[i];
        for (int pos = p.ruler->GetPosRange().Lower(); pos <= p.ruler->GetPosRange().Upper();
             ++pos) {
            const double v = p.origin + pos * p.step;
            const TPoint dash = p.ruler->PointFromCoord(p.ruler->CoordFromPos(pos));
            if (p.horizontal) {
                EXPECT_EQ(dash.x, p.ctx->GetX({v, 0})) << i << " " << pos;
            } else {
                EXPECT_EQ(dash.y, p.ctx->GetY({0, v})) << i << " " << pos;
            }
        }
    }
    Open();
}

TEST_F(GraphAxes, AZeroStepIsRefusedBeforeAnythingIsMade) {
    auto* ctx = new TRectGraphContext(window, TPoint(100, 100), 20, -10, 0, 0);
    const auto refused = [&](auto make) {
        try {
            make();
            ADD_FAILURE();
        } catch (const xprecondition& e) {
            EXPECT_EQ(e.Condition(), "_x");
        }
    };
    refused([&] { new TRectGraphHAxis(ctx, "", 0, 1, 0, 0); });
    refused([&] { new TRectGraphVAxis(ctx, "", 0, 1, 0, 0); });
    refused([&] { new TRectGraphHGridLines(ctx, 0, 1, 0); });
    refused([&] { new TRectGraphVGridLines(ctx, 0, 1, 0); });
    EXPECT_TRUE(ctx->GetChildren().empty());
    Open();
}

// A whole graph: the horizontal grid spans the argument axis, and its lines cross the value
// axis at the pixels of their values.
TEST_F(GraphAxes, AGridSpannedByTheOtherAxisCrossesItAtTheValues) {
    auto* ctx = new TRectGraphContext(window, TPoint(40, 150), 20, -10, 0, 0);
    auto* grid = new TRectGraphHGridLines(ctx, 0, 10, 2);
    auto* hAxis = new TRectGraphHAxis(ctx, "t", 0, 8, 1, 0);
    new TRectGraphVAxis(ctx, "x", 0, 10, 2, 2);
    grid->SetLimitsAs(hAxis, 0, 10);
    EXPECT_EQ(grid->GetLow(), 0);
    EXPECT_EQ(grid->GetHigh(), 170);
    Open();
    Clear();
    ctx->ShowAll();
    for (double v = 2; v <= 10; v += 2) {
        const int y = 150 + ctx->GetY({0, v});
        // Away from the axis's dashes and labels the line is the grid's light grey: solid at
        // the block's long dash (10), dotted elsewhere.
        const int grey = Count(TRect(50, y, 40 + 171, y + 1), kBkGray);
        if (v == 10) {
            EXPECT_EQ(grey, 161);
        } else {
            EXPECT_GT(grey, 60) << v;
            EXPECT_LT(grey, 161) << v;
        }
        EXPECT_EQ(Pixel(40 + 171, y), graphtest::kBkg) << v;
        EXPECT_EQ(Pixel(40 + 100, y - 1), graphtest::kBkg) << v;
    }
}

}  // namespace
