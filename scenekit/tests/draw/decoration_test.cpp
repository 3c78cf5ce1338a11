// Decorations: relief frames, colour marks, lines and polylines drawn with owned pens, and the
// growing polyline that shows only its newest chain.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "classlib/checks.h"
#include "decoration_test_canvas.h"
#include "platform/msgbox_script.h"
#include "scenekit/decoration_color.h"
#include "scenekit/decoration_line.h"
#include "scenekit/decoration_polyline.h"
#include "scenekit/decoration_relief.h"

namespace {

using decotest::Joined;
using decotest::kWhite;
using decotest::TCanvas;

// Checks frames, marks, lines and polylines by comparing the rectangles a decoration computes,
// those it reports and the pixels that change. Decorations are created under the canvas window
// before Open; afterwards Show draws a whole one, while Run wraps a single operation, each time
// after a Clear. Shapes are held relative to a reference point, so client positions add it, and
// the window origin too where that is not zero. Rectangles exclude their right and bottom edges,
// and one-pixel lines leave out their last pixel.
const TColor kRed(255, 0, 0);
const TColor kBlue(0, 0, 255);

// ---- Relief frames ----------------------------------------------------------------------

TEST(ReliefDecoration, AroundAWindowAndOutsideAChildWindow) {
    TCanvas c(TPoint(10, 5));
    // A child window at (40, 30), 50 x 20, of the canvas window.
    auto* child = new TObjWindow(c.window, 40, TRect(40, 30, 90, 50), TPoint(0, 0));
    auto* inner = new TReliefDecoration(c.window, rsOutline, 0);
    auto* outer = new TExternalRelief(child);
    EXPECT_EQ(inner->GetParent(), c.window);
    // The canvas is 200 x 150 with its origin at (10, 5), so its client area starts at (-10, -5)
    // in object coordinates.
    EXPECT_EQ(inner->GetRect(), TRect(-10, -5, 190, 145));
    // The external frame lies in the parent window, in its object coordinates.
    EXPECT_EQ(outer->GetParent(), c.window);
    // The frame lies 2 pixels outside the child: (40, 30, 90, 50) grows to (38, 28, 92, 52) in
    // client coordinates, and subtracting the origin gives object coordinates.
    EXPECT_EQ(outer->GetRect(), TRect(38 - 10, 28 - 5, 92 - 10, 52 - 5));
    EXPECT_EQ(outer->GetStyle(), rsField);
    EXPECT_EQ(outer->GetFill(), 0);
    // The point is inside the frame's rectangle, yet the frame takes no hit there.
    EXPECT_FALSE(outer->Contains(TPoint(40, 30)));
    c.Open();

    const decotest::TDrawn d = c.Show(outer);
    // Reported and drawn in client coordinates: the rectangle moved by the origin.
    ASSERT_EQ(d.reported.size(), 1u);
    EXPECT_EQ(d.reported[0], TRect(38, 28, 92, 52));
    EXPECT_TRUE(d.reported[0].Contains(d.changed));
    EXPECT_EQ(d.changed.TopLeft(), TPoint(38, 28));
}

TEST(ReliefDecoration, TheHostHasNoParentWindowForAnExternalFrame) {
    TCanvas c;
    EXPECT_THROW(TExternalRelief{c.host}, xprecondition);
    c.Open();
}

// ---- Colour marks -----------------------------------------------------------------------

TEST(ColorDecoration, CrossAndAsteriskDrawInsideTheirRoughRectangles) {
    TCanvas c;
    auto* cross = new TCrossDecoration(c.window, TPoint(50, 40), kRed);
    auto* star = new TAsteriskDecoration(c.window, TPoint(100, 40), kBlue);
    c.Open();
    EXPECT_EQ(cross->GetD(), 2u);

    // A half-size d covers 2 * d + 1 pixels each way: 7 reaches from -7 to 7, with 8 as the
    // exclusive edge, and 0 leaves a single pixel.
    struct {
        unsigned d;
        TRect rough;
    } cases[] = {{2, TRect(-2, -2, 3, 3)}, {0, TRect(0, 0, 1, 1)}, {7, TRect(-7, -7, 8, 8)}};
    for (const auto& k : cases) {
        cross->SetD(k.d);
        EXPECT_EQ(cross->GetRoughRect(), k.rough);
        const decotest::TDrawn d = c.Show(cross);
        ASSERT_EQ(d.reported.size(), 1u);
        EXPECT_EQ(d.reported[0], k.rough + TPoint(50, 40));
        // The cross fills its box corner to corner.
        EXPECT_EQ(d.changed, k.rough + TPoint(50, 40)) << "half-size " << k.d;
        EXPECT_EQ(c.Pixel(50, 40), kRed);
    }

    const decotest::TDrawn d = c.Show(star);
    EXPECT_EQ(d.reported.at(0), TRect(96, 36, 105, 45));
    EXPECT_EQ(d.changed, TRect(96, 36, 105, 45));
    EXPECT_EQ(c.Pixel(100, 40), kBlue);
}

TEST(ColorDecoration, ResponseFunctionsStoreWithoutDrawing) {
    TCanvas c;
    auto* cross = new TCrossDecoration(c.window, TPoint(50, 40), kRed);
    c.Open();
    c.Clear();
    const TColor green(0, 255, 0);
    unsigned d = 4;
    // The canvas is blank here, so a response that drew something would show up as changed pixels.
    // The new values become visible with the next Show.
    const decotest::TDrawn stored = c.Run(cross, [&](TDC&) {
        cross->RfSetColor(std::make_unique<TEvInfo<TColor>>(&green).get());
        cross->RfSetD(std::make_unique<TEvInfo<unsigned>>(&d).get());
    });
    EXPECT_EQ(stored.changedCount, 0);
    EXPECT_TRUE(stored.reported.empty());
    EXPECT_EQ(cross->GetColor(), green);
    EXPECT_EQ(cross->GetD(), 4u);
    c.Show(cross);
    EXPECT_EQ(c.Pixel(46, 36), green);
}

TEST(ColorDecoration, AWrongPayloadAnsweredNoLeavesTheColour) {
    TCanvas c;
    auto* cross = new TCrossDecoration(c.window, TPoint(50, 40), kRed);
    c.Open();
    platform::msgbox::Reset();
    // The box comes up inside the response, so the answer must be queued first. After No the int
    // payload has no effect on the colour.
    platform::msgbox::QueueAnswer(IDNO);
    const int wrong = 7;
    cross->RfSetColor(std::make_unique<TEvInfo<int>>(&wrong).get());
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[0].text.find("ODECORAT"), std::string::npos);
    EXPECT_EQ(cross->GetColor(), kRed);
    platform::msgbox::Reset();
}

// ---- Pens and lines ---------------------------------------------------------------------

TEST(PenDecoration, ColourResetsWidthAndStyleLogPenIsTakenWhole) {
    TCanvas c;
    auto* line = new TLineDecoration(c.window, TPoint(10, 10), TPoint(60, 10), kRed, 3, PS_DASH);
    c.Open();
    EXPECT_EQ(line->GetLogPen().lopnWidth.x, 3);
    EXPECT_EQ(line->GetLogPen().lopnWidth.y, 3);
    EXPECT_EQ(line->GetLogPen().lopnStyle, UINT(PS_DASH));

    const TColor green(0, 255, 0);
    // A colour event brings in a solid one-pixel pen, so the dash style and the width 3 are lost.
    // To choose them as well, send a whole LOGPEN as below.
    line->RfSetColor(std::make_unique<TEvInfo<TColor>>(&green).get());
    EXPECT_EQ(line->GetLogPen().lopnStyle, UINT(PS_SOLID));
    EXPECT_EQ(line->GetLogPen().lopnWidth.x, 1);
    EXPECT_EQ(line->GetLogPen().lopnColor, green.GetValue());
    // A solid 1-pixel line: one row of the colour, the end pixel excluded.
    decotest::TDrawn d = c.Show(line);
    EXPECT_EQ(d.changed, TRect(10, 10, 60, 11));
    EXPECT_EQ(c.Pixel(30, 10), green);

    const LOGPEN lp{UINT(PS_SOLID), POINT{5, 5}, kBlue.GetValue()};
    line->RfSetLogPen(std::make_unique<TEvInfo<LOGPEN>>(&lp).get());
    EXPECT_EQ(line->GetLogPen().lopnWidth.x, 5);
    d = c.Show(line);
    // A 5-pixel pen centred on row 10 covers rows 8 to 12, so row 12 proves that the width took
    // effect.
    EXPECT_EQ(c.Pixel(30, 12), kBlue);
    EXPECT_TRUE(Joined(d.reported).Contains(d.changed));
}

TEST(LineDecoration, BeginMovesTheWholeLineEndMovesOnlyTheEnd) {
    TCanvas c;
    auto* line = new TLineDecoration(c.window, TPoint(10, 20), TPoint(40, 60), kRed, 1, PS_SOLID);
    c.Open();
    EXPECT_EQ(line->GetRefPoint(), TPoint(10, 20));
    // The end is held relative to the beginning: (40, 60) - (10, 20) = (30, 40). Moving the
    // beginning therefore carries the whole line along.
    EXPECT_EQ(line->GetEnd(), TPoint(30, 40));

    const TPoint begin(50, 50);
    line->RfSetBeginPoint(std::make_unique<TEvInfo<TPoint>>(&begin).get());
    EXPECT_EQ(line->GetRefPoint(), begin);
    EXPECT_EQ(line->GetEnd(), TPoint(30, 40));

    const TPoint end(20, 30);  // parent coordinates
    line->RfSetEndPoint(std::make_unique<TEvInfo<TPoint>>(&end).get());
    EXPECT_EQ(line->GetEnd(), TPoint(-30, -20));
    // The end (-30, -20) and the origin are sorted into corners and widened by one pixel, so the
    // exclusive right and bottom edges still cover the origin.
    EXPECT_EQ(line->GetRoughRect(), TRect(-31, -21, 1, 1));

    const decotest::TDrawn d = c.Show(line);
    EXPECT_EQ(d.reported.at(0), TRect(19, 29, 51, 51));
    EXPECT_TRUE(d.reported[0].Contains(d.changed));
    EXPECT_EQ(c.Pixel(50, 50), kRed);
}

TEST(LineDecoration, WidePensStayInsideTheRoughRectangle) {
    TCanvas c;
    struct TCase {
        int width;
        TPoint end;
        TLineDecoration* line;
    };
    std::vector<TCase> cases;
    // An even width cannot sit evenly about the line, and wide ends can reach past the end points,
    // so odd and even widths are tried in several directions.
    for (int width : {1, 2, 3, 4, 7, 10}) {
        for (TPoint end : {TPoint(40, 0), TPoint(0, -30), TPoint(-25, 17), TPoint(33, 33)}) {
            cases.push_back({width, end,
                             new TLineDecoration(c.window, TPoint(100, 75), TPoint(100, 75) + end,
                                                 kRed, width, PS_SOLID)});
        }
    }
    c.Open();
    for (const TCase& k : cases) {
        const decotest::TDrawn d = c.Show(k.line);
        EXPECT_GT(d.changedCount, 0);
        EXPECT_TRUE(Joined(d.reported).Contains(d.changed))
            << "width " << k.width << " end " << k.end.x << "," << k.end.y;
    }
}

// ---- Polylines --------------------------------------------------------------------------

class Polyline : public ::testing::Test {
  protected:
    // Builds the polyline with its reference point at (20, 10), to be added for client positions.
    // Call it before Open; the tests keep the plain pointer and do not delete it.
    TPolylineDecoration* Make(std::vector<TPoint> pts, int width = 1) {
        line = new TPolylineDecoration(c.window, TPoint(20, 10), pts.data(), unsigned(pts.size()),
                                       kRed, width, PS_SOLID, 4);
        return line;
    }
    TCanvas c;
    TPolylineDecoration* line = nullptr;
};

TEST_F(Polyline, ShowLastChainsDrawsOnlyTheNewChainJoinedToTheOldOne) {
    Make({{0, 0}, {30, 0}, {30, 20}});
    c.Open();
    c.Show(line);
    EXPECT_EQ(line->GetLastPoints(), 0u);
    line->Add(TPoint(60, 20));
    line->Add(TPoint(60, 50));
    // This counts points added since the last drawing, not segments.
    EXPECT_EQ(line->GetLastPoints(), 2u);

    c.Clear();
    const decotest::TDrawn d = c.Run(line, [&](TDC& dc) { line->ShowLastChains(dc); });
    // The chain (30, 20) - (60, 20) - (60, 50) and nothing of the old segments.
    ASSERT_EQ(d.reported.size(), 1u);
    EXPECT_EQ(d.reported[0], TRect(30, 20, 61, 51) + TPoint(20, 10));
    // The reported rectangle comes to (50, 30, 81, 61), but the drawing stops before row 60
    // because the line's last pixel, at (80, 60), is left out.
    EXPECT_EQ(d.changed, TRect(50, 30, 81, 60));
    EXPECT_EQ(c.Pixel(35, 10), kWhite);
    EXPECT_EQ(c.Pixel(50, 20), kWhite);
    EXPECT_EQ(line->GetLastPoints(), 0u);
    // Nothing new: nothing drawn.
    c.Clear();
    EXPECT_EQ(c.Run(line, [&](TDC& dc) { line->ShowLastChains(dc); }).changedCount, 0);
}

TEST_F(Polyline, AllPointsNewDrawTheWholeLineAndALonePointDrawsNothing) {
    Make({{0, 0}, {30, 0}, {30, 20}});
    auto* single =
        new TPolylineDecoration(c.window, TPoint(0, 0), nullptr, 0, kBlue, 1, PS_SOLID, 2);
    c.Open();
    // The set-up drew the tree once; new points again, as right after construction.
    line->Flush();
    for (TPoint p : {TPoint(0, 0), TPoint(30, 0), TPoint(30, 20)}) {
        line->Add(p);
    }
    c.Clear();
    const decotest::TDrawn all = c.Run(line, [&](TDC& dc) { line->ShowLastChains(dc); });
    // With no older point to join, the chain starts at the first new one, so both segments appear.
    EXPECT_EQ(all.changed, TRect(20, 10, 51, 30));
    EXPECT_EQ(all.reported.at(0), TRect(20, 10, 51, 31));

    single->Add(TPoint(5, 5));
    c.Clear();
    EXPECT_EQ(c.Run(single, [&](TDC& dc) { single->ShowLastChains(dc); }).changedCount, 0);
    // A lone point has no segment, so it is not drawn and stays counted as new.
    EXPECT_EQ(single->GetLastPoints(), 1u);
    // The full show draws the lone point as one pixel.
    const decotest::TDrawn one = c.Show(single);
    EXPECT_EQ(one.changed, TRect(5, 5, 6, 6));
    EXPECT_EQ(one.reported.at(0), TRect(5, 5, 6, 6));
}

TEST_F(Polyline, ShowLastChainsWithoutADcReachesTheScreen) {
    Make({{0, 0}, {30, 0}});
    c.Open();
    c.Show(line);
    line->Add(TPoint(30, 30));
    line->ShowLastChains();
    // The pixel is read from the window itself. The new segment runs from (30, 0) to (30, 30), so
    // with (20, 10) added its middle is (50, 25).
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(c.window->GetHandle(), 50, 25)), kRed);
}

TEST_F(Polyline, RoughRectangles) {
    Make({{5, -3}, {-2, 8}, {4, 4}});
    c.Open();
    EXPECT_EQ(line->GetRoughRect(), TRect(-2, -3, 6, 9));
    // The arguments are first index and count: points 1 and 2 span x from -2 to 4 and y from 4 to
    // 8.
    EXPECT_EQ(line->GetRoughRect(1, 2), TRect(-2, 4, 5, 9));
    EXPECT_EQ(line->GetRoughRect(2, 0), TRect(0, 0, 1, 1));
    // An empty selection gives a one-pixel rectangle at the reference point, even when it starts
    // just past the last point.
    EXPECT_EQ(line->GetRoughRect(3, 0), TRect(0, 0, 1, 1));
    // First index plus count may not exceed the 3 points: 2 + 2 is too many, and a start of 4
    // fails even with a count of 0.
    EXPECT_THROW(line->GetRoughRect(2, 2), xcheck);
    EXPECT_THROW(line->GetRoughRect(4, 0), xcheck);
}

TEST(PolylineWide, ChainsAreCoveredByTheirReportedRectangles) {
    TCanvas c;
    std::vector<std::pair<int, TPolylineDecoration*>> lines;
    for (int width : {2, 3, 4, 5, 8, 11}) {
        // The vector dies with each pass of the loop, so the polyline must hold its own points.
        // The sharp turns bring in wide joins, which stick out beyond the corners.
        std::vector<TPoint> pts = {{10, 10}, {60, 15}, {40, 70}, {100, 70}};
        lines.emplace_back(width,
                           new TPolylineDecoration(c.window, TPoint(30, 30), pts.data(),
                                                   unsigned(pts.size()), kRed, width, PS_SOLID, 4));
    }
    c.Open();
    for (auto [width, wide] : lines) {
        const decotest::TDrawn whole = c.Show(wide);
        EXPECT_TRUE(Joined(whole.reported).Contains(whole.changed)) << "width " << width;
        // The new chain goes up from (100, 70) to (100, 10) and turns back sharply to (120, 100),
        // so a wide join reaches above the top point.
        wide->Add(TPoint(100, 10));
        wide->Add(TPoint(120, 100));
        c.Clear();
        const decotest::TDrawn chain = c.Run(wide, [&](TDC& dc) { wide->ShowLastChains(dc); });
        EXPECT_GT(chain.changedCount, 0);
        EXPECT_TRUE(Joined(chain.reported).Contains(chain.changed)) << "width " << width;
    }
}

TEST_F(Polyline, NearestPointSlidesAlongTheSegments) {
    Make({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    c.Open();
    // Points are in the polyline's own coordinates. For (15, 5) the distance is 5 both to (10, 5)
    // and to (15, 10).
    const struct {
        TPoint p;
        TPoint nearest;
    } cases[] = {
        {{12, 5}, {10, 5}},    // the vertical segment
        {{5, -7}, {5, 0}},     // the first one
        {{30, 12}, {20, 10}},  // beyond the last end
        {{-4, -4}, {0, 0}},    // before the first
        {{15, 5}, {10, 5}},    // equally near to two segments: the earlier wins
    };
    for (const auto& k : cases) {
        EXPECT_EQ(line->GetNearestPoint(k.p), k.nearest) << k.p.x << "," << k.p.y;
        // The same through the convertor base.
        const TMouseOperatingRgn::TPointConvertor& conv = *line;
        EXPECT_EQ(conv.GetNearestPoint(k.p), k.nearest);
    }
    line->Flush();
    EXPECT_EQ(line->GetPointsNum(), 0u);
    EXPECT_THROW(line->GetNearestPoint(TPoint(1, 1)), xprecondition);
    line->Add(TPoint(3, 3));
    // One point makes no segment, so at least two are needed, though they may be equal.
    EXPECT_THROW(line->GetNearestPoint(TPoint(1, 1)), xprecondition);
    // Two equal points: a zero-length segment gives its point.
    line->Add(TPoint(3, 3));
    EXPECT_EQ(line->GetNearestPoint(TPoint(9, 9)), TPoint(3, 3));
}

TEST_F(Polyline, ResponseFunctionsAddAndFlush) {
    Make({});
    c.Open();
    const TPoint p(7, 8);
    line->RfAdd(std::make_unique<TEvInfo<TPoint>>(&p).get());
    line->RfAdd(std::make_unique<TEvInfo<TPoint>>(&p).get());
    EXPECT_EQ(line->GetPointsNum(), 2u);
    EXPECT_EQ(line->GetPoints()[1], p);
    // Flushing needs no payload, so the default event serves. The count of new points must be
    // cleared along with the points, or it would refer to points that are gone.
    line->RfFlush(&TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(line->GetPointsNum(), 0u);
    EXPECT_EQ(line->GetLastPoints(), 0u);
}

}  // namespace
