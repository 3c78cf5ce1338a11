// Arrows: direction and length bookkeeping, the thick arrow's polygon and hit test, what each
// kind draws against what it reports, and the label placed at the tip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "classlib/checks.h"
#include "decoration_test_canvas.h"
#include "metatext_test_env.h"
#include "platform/msgbox_script.h"
#include "scenekit/arrow_size.h"
#include "scenekit/arrow_text.h"
#include "scenekit/arrow_thick.h"
#include "scenekit/arrow_thin.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/metatext_draw.h"

namespace {

using decotest::Joined;
using decotest::kWhite;
using decotest::TCanvas;

// Checks arrows on a test canvas: vector arithmetic, the thick polygon with its hit test, and
// painted pixels against reported rectangles. Each test creates its arrows under the canvas
// window, calls Open, and only then changes, queries or shows them. Vectors have y pointing down
// while angles run counter-clockwise, so a vector pointing up has sine 1. Polygons, rough
// rectangles and hit points are relative to the arrow's reference point, which pixel checks
// therefore add.
constexpr double pi = std::numbers::pi;
const TColor kRed(255, 0, 0);
const TColor kBlue(0, 0, 255);

// ---- Direction and length ---------------------------------------------------------------

TEST(ArrowDirection, AZeroVectorKeepsTheDirectionForALaterLength) {
    TCanvas c;
    auto* a = new TThinArrow(c.window, TPoint(50, 50), TPoint(0, -20), kRed, 8);
    auto* fresh = new TThinArrow(c.window, TPoint(50, 50), TPoint(0, 0), kRed, 8);
    c.Open();
    EXPECT_FLOAT_EQ(a->GetSine(), 1);
    EXPECT_NEAR(a->GetCosine(), 0, 1e-7);
    // The length drops to 0 but the direction is kept separately, so SetLength(50) below still
    // points up, with y = -50.
    a->SetVector(TPoint(0, 0));
    EXPECT_EQ(a->GetLength(), 0);
    EXPECT_FLOAT_EQ(a->GetSine(), 1);
    a->SetLength(50);
    EXPECT_EQ(a->GetVector(), TPoint(0, -50));
    // A zero vector from the start points right.
    fresh->SetLength(30);
    EXPECT_EQ(fresh->GetVector(), TPoint(30, 0));
}

// The vector (30, -40) is 50 long, with sine 40 / 50 and cosine 30 / 50. Later steps build on
// earlier ones, so their order matters.
TEST(ArrowDirection, LengthAngleAndTheirResponseFunctions) {
    TCanvas c;
    auto* a = new TThinArrow(c.window, TPoint(50, 50), TPoint(30, -40), kRed, 8);
    c.Open();
    EXPECT_FLOAT_EQ(a->GetLength(), 50);
    EXPECT_FLOAT_EQ(a->GetSine(), 0.8f);
    EXPECT_FLOAT_EQ(a->GetCosine(), 0.6f);

    // A negative length keeps its sign: x = -40 * 0.6 = -24 and y = 40 * 0.8 = 32. The arrow
    // points backwards along an unchanged direction.
    a->SetLength(-40);
    EXPECT_EQ(a->GetVector(), TPoint(-24, 32));
    EXPECT_FLOAT_EQ(a->GetLength(), -40);
    EXPECT_FLOAT_EQ(a->GetSine(), 0.8f);  // the direction stays

    // This overload takes length and angle in radians; the length 20 carries over to the angle
    // response below.
    a->SetVector(20, float(pi));
    EXPECT_EQ(a->GetVector(), TPoint(-20, 0));

    const double angle = pi / 2;
    // The temporary unique_ptr lives until the end of the full statement, so the raw pointer stays
    // valid during the call.
    a->RfSetAngle(std::make_unique<TEvInfo<double>>(&angle).get());
    EXPECT_EQ(a->GetVector(), TPoint(0, -20));
    const double len = 12.4;
    a->RfSetLength(std::make_unique<TEvInfo<double>>(&len).get());
    EXPECT_EQ(a->GetVector(), TPoint(0, -12));
    const TPoint v(-5, 0);
    a->RfSetVector(std::make_unique<TEvInfo<TPoint>>(&v).get());
    EXPECT_EQ(a->GetVector(), v);
    EXPECT_FLOAT_EQ(a->GetCosine(), -1);
}

// GetAngle picks the angle within the full turn that starts at its argument. Down is 3 pi / 2 from
// 0 but -pi / 2 from -pi, and the lower bound itself belongs to the range.
TEST(ArrowDirection, AngleIsNormalisedFromTheReference) {
    TCanvas c;
    auto* a = new TThinArrow(c.window, TPoint(50, 50), TPoint(0, 10), kRed, 8);  // down
    c.Open();
    EXPECT_NEAR(a->GetAngle(0), 3 * pi / 2, 1e-6);
    EXPECT_NEAR(a->GetAngle(float(-pi)), -pi / 2, 1e-6);
    EXPECT_NEAR(a->GetAngle(float(-pi / 2)), -pi / 2, 1e-6);
    const struct {
        TPoint v;
        float ref;
        double angle;
    } cases[] = {
        {{10, 0}, 0, 0},
        {{-10, 0}, 0, pi},
        {{0, -10}, float(-pi), pi / 2},
        {{10, 10}, 0, 7 * pi / 4},
        // A reference above pi still gives an angle in [ref, ref + 2 pi).
        {{10, 0}, 4, 2 * pi},
        {{0, 10}, 5, 3 * pi / 2 + 2 * pi},
    };
    // For (0, 10) and reference 5, the angle 3 pi / 2 = 4.71 lies below 5, so a full turn is
    // added: about 11.0, still under 11.28.
    for (const auto& k : cases) {
        a->SetVector(k.v);
        const float got = a->GetAngle(k.ref);
        EXPECT_NEAR(got, k.angle, 1e-5) << k.v.x << "," << k.v.y << " ref " << k.ref;
        EXPECT_GE(got, k.ref - 1e-6);
        EXPECT_LT(got, k.ref + 2 * pi);
    }
}

TEST(ArrowDirection, WrongPayloadsAnsweredNoChangeNothing) {
    TCanvas c;
    auto* a = new TThickArrow(c.window, TPoint(50, 50), TPoint(30, 0), kBlue, kRed, 4, 2, 60);
    c.Open();
    const std::string text = "not a number";
    const TEvInfo<std::string> wrong(&text);
    void (TThickArrow::*responses[])(const TEvInfoBase*) = {
        &TThickArrow::RfSetVector, &TThickArrow::RfSetLength, &TThickArrow::RfSetAngle,
        &TThickArrow::RfSetFrameColor, &TThickArrow::RfSetFillColor};
    const auto polygon = a->GetPolygon();
    platform::msgbox::Reset();
    for (auto response : responses) {
        // The answer must be queued before the call, because the box is shown inside the response.
        // Five calls then leave five boxes.
        platform::msgbox::QueueAnswer(IDNO);
        (a->*response)(&wrong);
    }
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 5u);
    for (const auto& box : platform::msgbox::ShownBoxes()) {
        EXPECT_NE(box.text.find("ARROWDEC"), std::string::npos) << box.text;
    }
    EXPECT_EQ(a->GetVector(), TPoint(30, 0));
    EXPECT_EQ(a->GetPolygon(), polygon);
    platform::msgbox::Reset();
}

// ---- Thick arrow ------------------------------------------------------------------------

TEST(ThickArrow, SizesAndPolygon) {
    TCanvas c;
    auto* a = new TThickArrow(c.window, TPoint(50, 50), TPoint(12, 0), kBlue, kRed, 4, 3, 60);
    c.Open();
    // The head is the shaft plus an overhang on both sides: 4 + 2 * 3 = 10. Its length is half of
    // that over the tangent of half the point angle: 5 / tan 30 degrees = 8.66.
    EXPECT_EQ(a->GetHeadWidth(), 10u);
    EXPECT_NEAR(a->GetHeadLength(), 5 / std::tan(pi / 6), 1e-5);
    // s = max(12 - 8.66, 6) = 6: the head takes half of the arrow.
    const std::array<TPoint, 7> expected = {TPoint(0, -2), TPoint(6, -2), TPoint(6, -5),
                                            TPoint(12, 0), TPoint(6, 4),  TPoint(6, 1),
                                            TPoint(0, 1)};
    // An even width has its extra row above the axis: the shaft spans -2 to 1, the head -5 to 4.
    // The points follow the upper side to the tip at index 3 and return along the lower side.
    EXPECT_EQ(a->GetPolygon(), expected);
    EXPECT_EQ(a->GetRoughRect(), TRect(0, -5, 13, 5));

    // A long arrow: the head keeps its length.
    a->SetVector(TPoint(40, 0));
    // 40 - 8.66 - 0.25 = 31.09 rounds to 31, well past the halfway limit of 20.
    EXPECT_EQ(a->GetPolygon()[1], TPoint(Round(40 - 5 / std::tan(pi / 6) - 0.25), -2));
    // An odd angle is halved in integers: 61 acts as 60.
    a->SetSizes(4, 3, 61);
    EXPECT_NEAR(a->GetHeadLength(), 5 / std::tan(pi / 6), 1e-5);
    EXPECT_THROW(a->SetSizes(4, 3, 0), xprecondition);
    EXPECT_THROW(a->SetSizes(4, 3, 180), xprecondition);
    // A point angle of 1 makes the head endless: it takes half of the arrow.
    a->SetSizes(4, 3, 1);
    // 1 / 2 is 0 in integers and tan 0 is 0, so the head length is infinite and the shaft ends at
    // max(40 - infinity, 20) = 20.
    EXPECT_EQ(a->GetPolygon()[1], TPoint(20, -2));
}

TEST(ThickArrow, ANegativeLengthMirrorsThePolygonThroughTheOrigin) {
    TCanvas c;
    auto* a = new TThickArrow(c.window, TPoint(50, 50), TPoint(40, 0), kBlue, kRed, 5, 2, 90);
    c.Open();
    const std::array<TPoint, 7> forward = a->GetPolygon();
    a->SetLength(-40);
    EXPECT_EQ(a->GetVector(), TPoint(-40, 0));
    for (int i = 0; i < TThickArrow::polygonSize; ++i) {
        // Negating index by index also fixes the order of the points, so index 3 is the tip for
        // either sign.
        EXPECT_EQ(a->GetPolygon()[i], -forward[i]) << "point " << i;
    }
    EXPECT_EQ(a->GetPolygon()[3], TPoint(-40, 0));  // the head sits at the new tip
    EXPECT_TRUE(a->Contains(TPoint(-38, 0)));
    EXPECT_FALSE(a->Contains(TPoint(38, 0)));
}

TEST(ThickArrow, HitsTheShaftAndTheHeadEdgesIncluded) {
    TCanvas c;
    auto* a = new TThickArrow(c.window, TPoint(50, 50), TPoint(12, 0), kBlue, kRed, 4, 3, 60);
    auto* diagonal =
        new TThickArrow(c.window, TPoint(100, 100), TPoint(30, -30), kBlue, kRed, 6, 4, 60);
    c.Open();
    // Points are relative to the reference point. (0, -2) and (6, -5) are polygon corners, (3, -3)
    // and (3, 2) lie one row beyond the shaft, and (9, -4) is above the head's slope, about -2.5
    // there.
    const struct {
        TPoint p;
        bool in;
    } cases[] = {{{3, 0}, true},   {{0, -2}, true},  {{0, 1}, true},   {{6, -5}, true},
                 {{11, 0}, true},  {{12, 0}, true},  {{3, -3}, false}, {{3, 2}, false},
                 {{-1, 0}, false}, {{12, 1}, false}, {{9, -4}, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(a->Contains(k.p), k.in) << k.p.x << "," << k.p.y;
    }
    // The hit test and the drawing agree but for the half pixel along the edges: every pixel
    // deep inside the drawing is a hit, every hit is drawn or next to a drawn pixel.
    const decotest::TDrawn d = c.Show(diagonal);
    const TRect box = diagonal->GetRoughRect();
    const auto drawn = [&](int x, int y) { return c.Pixel(100 + x, 100 + y) != kWhite; };
    // True only when the pixel and its eight neighbours are all painted, which selects the deep
    // interior, away from edge rounding.
    const auto near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!drawn(x + dx, y + dy)) {
                    return false;
                }
            }
        }
        return true;
    };
    int hits = 0;
    for (int y = box.top - 2; y < box.bottom + 2; ++y) {
        for (int x = box.left - 2; x < box.right + 2; ++x) {
            const bool hit = diagonal->Contains(TPoint(x, y));
            hits += hit;
            if (near(x, y)) {
                EXPECT_TRUE(hit) << x << "," << y;
            }
            if (hit) {
                EXPECT_TRUE(box.Contains(TPoint(x, y))) << x << "," << y;
                EXPECT_TRUE(drawn(x, y) || drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) ||
                            drawn(x, y + 1))
                    << x << "," << y;
            }
        }
    }
    // Keeps a hit test that accepts almost nothing from passing. The area is about 30.3 * 6 for
    // the shaft plus 14 * 12.1 / 2 for the head, 267 pixels.
    EXPECT_GT(hits, 200);
    EXPECT_TRUE(Joined(d.reported).Contains(d.changed));
}

TEST(ThickArrow, DrawsFramedAndFilledOrOnePixelWhenShort) {
    TCanvas c;
    auto* a = new TThickArrow(c.window, TPoint(50, 50), TPoint(20, 0), kBlue, kRed, 5, 2, 90);
    c.Open();
    decotest::TDrawn d = c.Show(a);
    // The shaft of width 5 covers rows 48 to 52, so row 50 shows the fill and row 48 the frame.
    EXPECT_EQ(c.Pixel(55, 50), kRed);   // inside the shaft
    EXPECT_EQ(c.Pixel(55, 48), kBlue);  // its upper edge
    EXPECT_EQ(c.Pixel(70, 50), kBlue);  // the tip
    EXPECT_EQ(d.reported.at(0), a->GetRoughRect() + TPoint(50, 50));
    EXPECT_TRUE(d.reported[0].Contains(d.changed));

    // At a length of about 2.2 there is no polygon, just one pixel in the frame colour at the
    // reference point.
    a->SetVector(TPoint(2, 1));
    d = c.Show(a);
    EXPECT_EQ(d.changedCount, 1);
    EXPECT_EQ(c.Pixel(50, 50), kBlue);
}

TEST(ThickArrow, ShowsAHintWhereThinArrowsShowNone) {
    objtest::TTestStrings strings({{30, "window hint"}});
    TCanvas c;
    auto* thick = new TThickArrow(c.window, TPoint(50, 50), TPoint(30, 0), kBlue, kRed, 6, 3, 60);
    auto* thin = new TThinArrow(c.window, TPoint(50, 100), TPoint(30, 0), kBlue, 8);
    c.Open();
    EXPECT_EQ(thick->GetHint(), "window hint");
    // The pending flag comes before the Help calls and the one successful call comes last. The
    // thin arrow is asked at a point on its own line, so its silence is not due to a miss.
    c.host->SetHintPending(1);
    thin->Help(TPoint(10, 0));
    EXPECT_TRUE(c.fx.hintLog.hints.empty());
    thick->Help(TPoint(40, 40));
    EXPECT_TRUE(c.fx.hintLog.hints.empty());
    thick->Help(TPoint(10, 0));
    ASSERT_EQ(c.fx.hintLog.hints.size(), 1u);
    EXPECT_EQ(c.fx.hintLog.hints[0], "window hint");
}

// ---- What thin and dimension arrows draw ------------------------------------------------

TEST(ThinArrow, EveryDirectionDrawsInsideItsRoughRectangle) {
    TCanvas c;
    // Two arrows with the same geometry: the thin one takes a vector, the dimension one an end
    // point in parent coordinates.
    struct TCase {
        TPoint v;
        int head;
        TThinArrow* thin;
        TSizeArrows* dim;
    };
    std::vector<TCase> cases;
    for (TPoint v : {TPoint(40, 0), TPoint(0, 40), TPoint(-40, 0), TPoint(0, -40), TPoint(30, 30),
                     TPoint(-30, 12), TPoint(7, -45), TPoint(3, 1)}) {
        for (int head : {4, 9, 16}) {
            cases.push_back(
                {v, head, new TThinArrow(c.window, TPoint(100, 75), v, kRed, head),
                 new TSizeArrows(c.window, TPoint(100, 75), TPoint(100, 75) + v, kRed, head)});
        }
    }
    c.Open();
    for (const TCase& k : cases) {
        const TRect rough = k.thin->GetRoughRect();
        // Integer division gives margins of 2, 3 and 5 for heads 4, 9 and 16. For (-30, 12) and
        // head 9 the sorted and inflated rectangle is (-33, -3, 3, 15).
        const int d = k.head / 4 + 1;
        EXPECT_EQ(rough, TRect(TPoint(0, 0), k.v).Normalized().InflatedBy(d, d));
        decotest::TDrawn drawn = c.Show(k.thin);
        EXPECT_EQ(Joined(drawn.reported), rough + TPoint(100, 75));
        EXPECT_TRUE(Joined(drawn.reported).Contains(drawn.changed))
            << k.v.x << "," << k.v.y << " head " << k.head;
        drawn = c.Show(k.dim);
        EXPECT_EQ(k.dim->GetRoughRect(), rough);
        EXPECT_TRUE(Joined(drawn.reported).Contains(drawn.changed))
            << "dimension " << k.v.x << "," << k.v.y << " head " << k.head;
    }
}

TEST(SizeArrows, HeadsAtBothEnds) {
    TCanvas c;
    auto* thin = new TThinArrow(c.window, TPoint(40, 50), TPoint(60, 0), kRed, 12);
    auto* dim = new TSizeArrows(c.window, TPoint(40, 50), TPoint(100, 50), kRed, 12);
    c.Open();
    EXPECT_EQ(dim->GetVector(), TPoint(60, 0));
    EXPECT_EQ(dim->GetRefPoint(), TPoint(40, 50));
    const auto inked = [&](const TRect& box) {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                n += c.Pixel(x, y) != kWhite;
            }
        }
        return n;
    };
    // Above and below the line, next to the start and next to the tip.
    const TRect startAbove(41, 44, 53, 50), startBelow(41, 51, 53, 57);
    // The boxes leave out row 50, so the line itself does not count and the ink found comes from a
    // head.
    const TRect tipAbove(88, 44, 100, 50), tipBelow(88, 51, 100, 57);
    c.Show(thin);
    EXPECT_EQ(inked(startAbove) + inked(startBelow), 0);
    EXPECT_GT(inked(tipAbove), 0);
    EXPECT_GT(inked(tipBelow), 0);
    c.Show(dim);
    EXPECT_GT(inked(startAbove), 0);
    EXPECT_GT(inked(startBelow), 0);
    EXPECT_GT(inked(tipAbove), 0);
    EXPECT_GT(inked(tipBelow), 0);
    EXPECT_EQ(c.Pixel(70, 50), kRed);
}

TEST(ThinArrow, ColourResponseReplacesThePen) {
    TCanvas c;
    auto* a = new TThinArrow(c.window, TPoint(40, 50), TPoint(60, 0), kRed, 12);
    c.Open();
    a->RfSetColor(std::make_unique<TEvInfo<TColor>>(&kBlue).get());
    c.Show(a);
    EXPECT_EQ(c.Pixel(60, 50), kBlue);
}

// ---- Labels -----------------------------------------------------------------------------

TEST(ArrowText, AlignedAwayFromTheOriginAtTheTip) {
    TMetaTextTestEnvironment env;
    TCanvas c;
    auto* a = new TThinArrow(c.window, TPoint(100, 75), TPoint(-30, -20), kRed, 8);
    auto* label = new TArrowTextDecoration(a, "F");
    c.Open();
    EXPECT_EQ(label->GetParent(), a);
    // With its reference point at the arrow's own origin, the label's rectangle can be compared
    // with the vector directly.
    EXPECT_EQ(label->GetRefPoint(), TPoint(0, 0));
    // Zero components have fixed sides: x = 0 gives TA_RIGHT like a negative x, y = 0 gives TA_TOP
    // like a positive y.
    const struct {
        TPoint v;
        unsigned align;
    } cases[] = {
        {{-30, -20}, TA_RIGHT | TA_BOTTOM}, {{30, 20}, TA_LEFT | TA_TOP},
        {{0, 20}, TA_RIGHT | TA_TOP},       {{20, 0}, TA_LEFT | TA_TOP},
        {{20, -1}, TA_LEFT | TA_BOTTOM},    {{-1, 0}, TA_RIGHT | TA_TOP},
    };
    for (const auto& k : cases) {
        a->SetVector(k.v);
        EXPECT_EQ(label->GetLabelAlignment(), k.align) << k.v.x << "," << k.v.y;
        const TRect box = label->GetRoughRect();
        EXPECT_FALSE(box.IsEmpty());
        // The box touches the tip with its corner and extends away from the origin.
        EXPECT_EQ((k.align & TA_RIGHT) ? box.right : box.left, k.v.x);
        // TA_LEFT and TA_TOP are 0, so a cleared bit stands for them.
        EXPECT_EQ((k.align & TA_BOTTOM) ? box.bottom : box.top, k.v.y);
    }

    // The loop ended with (-1, 0), so a longer vector is set again before the picture is checked.
    a->SetVector(TPoint(-30, -20));
    const decotest::TDrawn d = c.Show(label);
    ASSERT_EQ(d.reported.size(), 1u);
    EXPECT_EQ(d.reported[0], label->GetRoughRect() + TPoint(100, 75));
    EXPECT_GT(d.changedCount, 0);
    EXPECT_TRUE(d.reported[0].Contains(d.changed));
    // The arrow's rough rectangle with its children covers the label.
    EXPECT_TRUE(a->GetRoughRectAll().Contains(label->GetRoughRect()));
}

}  // namespace
