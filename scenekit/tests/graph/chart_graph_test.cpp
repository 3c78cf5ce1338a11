// The bar chart: its layout from the window height and the bars, the widening for a long
// caption, the grid and labels, the bars drawn for clamped positions, and the immediate redraw
// of a bar that leaves its column as if drawn afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classlib/checks.h"
#include "graph_test_canvas.h"
#include "scenekit/chart_bar.h"
#include "scenekit/chart_graph.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext_draw.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkg;
using graphtest::kBkGray;
using graphtest::kFrg;

constexpr TColor kBar(0, 120, 255);

class Chart : public GraphBench {
  protected:
    // A pixel of the chart's buffer in the chart's own coordinates (origin at the zero line).
    static TColor At(const TChartGraph* chart, int x, int y) {
        const TPoint p = TPoint(x, y) + chart->refPoint;
        return TColor(platform::BitmapPixel(*chart->GetBuffer(), p.x, p.y));
    }
    // The rows of column x (chart coordinates) that have the colour, as "first..last count".
    static std::string Rows(const TChartGraph* chart, int x, TColor c) {
        int first = 0, last = 0, n = 0;
        for (int y = -chart->refPoint.y; y < chart->Height() - chart->refPoint.y; ++y) {
            if (At(chart, x, y) == c) {
                if (n++ == 0) {
                    first = y;
                }
                last = y;
            }
        }
        return n ? std::to_string(first) + ".." + std::to_string(last) + " " + std::to_string(n)
                 : "none";
    }
};

TEST_F(Chart, TheLayoutFollowsTheHeightTheCaptionAndTheBars) {
    struct {
        int height;
        const char* caption;
        int positiveOnly;
        int h, windowHeight, refY;
    } const cases[] =
        {
            {150, "", 0, 57, 136, 64},  {150, "E", 1, 113, 150, 134},
            {150, "E", 0, 57, 150, 78}, {151, nullptr, 1, 121, 144, 128},
            {30, "", 0, 1, 24, 8},  // too low for a division: the smallest scale
            {10, "E", 1, 1, 38, 22},
        };
    for (const auto& c : cases) {
        auto* chart =
            new TChartGraph(window, 40, TRect(5, 7, 200, 7 + c.height), c.caption, c.positiveOnly);
        EXPECT_EQ(chart->GetScaleHeight(), c.h) << c.height;
        EXPECT_EQ(chart->Height(), c.windowHeight) << c.height;
        EXPECT_EQ(chart->refPoint, TPoint(15, c.refY)) << c.height;
        EXPECT_EQ(chart->Width(), 21);
        EXPECT_EQ(chart->GetGridWidth(), 1);
        EXPECT_EQ(chart->Attr.X, 5);
        EXPECT_EQ(chart->Attr.Y, 7);
        EXPECT_EQ(chart->Attr.H, c.windowHeight);
        for (int i = 0; i < 3; ++i) {
            auto* bar = new TChartBar(chart, 50 + i, "", kBar, 0);
            EXPECT_EQ(bar->refPoint, TPoint(18 * i, 0));
            EXPECT_EQ(bar->GetRect(), TRect(0, -c.h, 18, (c.positiveOnly ? 0 : c.h - 1) + 14));
        }
        EXPECT_EQ(chart->GetBarsNum(), 3);
        EXPECT_EQ(chart->GetGridWidth(), 55);
        EXPECT_EQ(chart->Width(), 75);
        EXPECT_EQ(chart->Attr.W, 75);
    }
    Open();
}

TEST_F(Chart, AChartWithoutBarsRefusesToBeSetUp) {
    auto* chart = new TChartGraph(window, 40, TRect(0, 0, 100, 150), "", 0);
    try {
        chart->SetupWindow();
        ADD_FAILURE();
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "nBars > 0");
    }
    new TChartBar(chart, 50, "", kBar, 0);
    Open();
    EXPECT_TRUE(chart->GetHandle());
}

TEST_F(Chart, ALongCaptionWidensTheWindowAroundTheBars) {
    const char* caption = "Energy shares of the system";
    auto* chart = new TChartGraph(window, 40, TRect(10, 10, 100, 160), caption, 1);
    auto* bar = new TChartBar(chart, 50, "Q", kBar, 0.5);
    Open();
    int w;
    {
        TObj::TObjDC dc(chart);
        w = GetMetaTextBox(dc, TPoint(0, 0), caption).Width();
    }
    ASSERT_GT(w, 39 - 10);
    EXPECT_EQ(chart->Width(), w + 10);
    RECT client{};
    ::GetClientRect(chart->GetHandle(), &client);
    EXPECT_EQ(client.right, w + 10);
    EXPECT_EQ(client.bottom, chart->Height());
    EXPECT_EQ(chart->refPoint.x, 15 + (w - 39 + 10) / 2);
    // The caption is centred: as much room on its left as on its right, give or take the
    // pixel the drawing keeps back.
    TRect painted(0, 0, 0, 0);
    bool any = false;
    for (int y = 3; y < 16; ++y) {
        for (int x = 3; x < chart->Width() - 3; ++x) {
            const TPoint p(x, y);
            if (TColor(platform::BitmapPixel(*chart->GetBuffer(), x, y)) == kFrg) {
                painted = any ? (painted | TRect(p, TSize(1, 1))) : TRect(p, TSize(1, 1));
                any = true;
            }
        }
    }
    ASSERT_TRUE(any);
    EXPECT_NEAR(painted.left, chart->Width() - painted.right, 4);
    // The bar's column moved with the reference point.
    EXPECT_EQ(At(chart, 9, -1), kBar);
    EXPECT_EQ(bar->GetAbsRefPoint(), chart->refPoint);
}

TEST_F(Chart, GridLabelsAndZeroLine) {
    auto* chart = new TChartGraph(window, 40, TRect(0, 0, 100, 150), "", 0);
    new TChartBar(chart, 50, "", kBar, 0);
    new TChartBar(chart, 51, "", kBar, 0);
    Open();
    const int h = chart->GetScaleHeight();  // 57
    // Vertical lines at the columns' edges from -h + 1 down to h - 1.
    for (int x : {0, 18, 36}) {
        EXPECT_EQ(At(chart, x, -h + 1), kBkGray) << x;
        EXPECT_EQ(At(chart, x, -20), kBkGray) << x;
        EXPECT_EQ(At(chart, x, h - 2), kBkGray) << x;
        EXPECT_NE(At(chart, x, -h), kBkGray) << x;
    }
    // Horizontal lines every 8 pixels on both sides across the grid; the zero line in the
    // foreground colour.
    for (int y = 8; y <= 56; y += 8) {
        EXPECT_EQ(At(chart, 27, -y), kBkGray) << y;
        EXPECT_EQ(At(chart, 27, y), kBkGray) << y;
        EXPECT_EQ(At(chart, 27, -y + 1), kBkg) << y;
    }
    for (int x = 0; x <= 36; ++x) {
        EXPECT_EQ(At(chart, x, 0), kFrg) << x;
    }
    EXPECT_NE(At(chart, 37, 0), kFrg);
    // "0", "+" and "-" right-aligned left of the grid at their lines.
    const auto labelled = [&](int y) {
        for (int dy = -6; dy <= 6; ++dy) {
            for (int x = -12; x < -3; ++x) {
                if (At(chart, x, y + dy) == kFrg) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(labelled(1));
    EXPECT_TRUE(labelled(1 - h));
    EXPECT_TRUE(labelled(h));
    EXPECT_FALSE(labelled(-28));
}

// The bar at x = 9 of its column: the fill rows, and the frame rows at x = 3.
struct BarCase {
    int positiveOnly;
    double position, stored;
    const char* fill;
    const char* frame;
};

const BarCase kBars[] = {
    {0, 1.7, 1, "-55..-1 55", "-56..0 57"},    // a full bar of h = 57 pixels
    {0, 0.5, 0.5, "-27..-1 27", "-28..0 29"},  // Round(28.5) = 29 rows
    {0, -0.5, -0.5, "1..26 26", "0..27 28"},   // Round(-28.5) = -28: 28 rows below
    {0, -3, -1, "1..55 55", "0..56 57"},
    {1, -0.5, 0, "none", "0..0 1"},  // positive-only: no bar
    {0, 0, 0, "none", "0..0 1"},     // degenerate, at the zero line
    {0, std::nan(""), 0, "none", "0..0 1"},
};

class ChartBar : public Chart, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ChartBar, DrawsTheClampedPosition) {
    const BarCase& c = GetParam();
    auto* chart = new TChartGraph(window, 40, TRect(0, 0, 100, c.positiveOnly ? 82 : 150), "",
                                  c.positiveOnly);
    auto* bar = new TChartBar(chart, 50, "", kBar, c.position);
    EXPECT_EQ(bar->GetPosition(), c.stored);
    Open();
    ASSERT_EQ(chart->GetScaleHeight(), 57);
    EXPECT_EQ(Rows(chart, 9, kBar), c.fill);
    EXPECT_EQ(Rows(chart, 3, kFrg), c.frame);
    EXPECT_EQ(Rows(chart, 2, kBar), "none");
    EXPECT_EQ(Rows(chart, 16, kBar), "none");
}

INSTANTIATE_TEST_SUITE_P(Positions, ChartBar, ::testing::ValuesIn(kBars));

TEST_F(Chart, ASetPositionRedrawsAtOnceAsIfDrawnAfresh) {
    auto* moved = new TChartGraph(window, 40, TRect(0, 0, 100, 150), "", 0);
    auto* bar = new TChartBar(moved, 50, "Q", kBar, 1);
    auto* fresh = new TChartGraph(window, 41, TRect(120, 0, 220, 150), "", 0);
    new TChartBar(fresh, 51, "Q", kBar, -0.25);
    Open();
    const int h = moved->GetScaleHeight();
    const double value = -0.25;
    const TEvInfo<double> info(&value);
    bar->RfSetPosition(&info);
    EXPECT_EQ(bar->GetPosition(), -0.25);
    for (int y = -h; y < h + 13; ++y) {
        for (int x = 0; x < 19; ++x) {
            ASSERT_EQ(At(moved, x, y), At(fresh, x, y)) << x << " " << y;
            // On the screen at once.
            const TPoint p = TPoint(x, y) + moved->refPoint;
            ASSERT_EQ(TColor(platform::harness::GetWindowPixel(moved->GetHandle(), p.x, p.y)),
                      At(moved, x, y))
                << x << " " << y;
        }
    }
}

}  // namespace
