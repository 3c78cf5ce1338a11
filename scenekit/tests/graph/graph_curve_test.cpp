// The graph curve: insertion in argument order with merging of samples on one pixel, appending,
// the binary search, interpolation, rendering of functions (pixel steps, merging, walks that
// cannot advance), the nearest point for a dragged handle, and the drawing of new chains.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "classlib/checks.h"
#include "graph_test_canvas.h"
#include "scenekit/ev_info.h"
#include "scenekit/func.h"
#include "scenekit/graph_context_polar.h"
#include "scenekit/graph_context_rect.h"
#include "scenekit/graph_curve.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkg;

constexpr TColor kCurve(220, 0, 0);

std::vector<double> Args(const TGraphCurve& c) {
    std::vector<double> a;
    for (const TGraphPosition& p : c.GetPositions()) {
        a.push_back(p.arg);
    }
    return a;
}

// Positions sorted by argument, and point i the context's pixel of position i.
void ExpectInvariant(const TGraphCurve& c) {
    const auto& pos = c.GetPositions();
    ASSERT_EQ(pos.size(), c.GetPointsNum());
    for (std::size_t i = 0; i < pos.size(); ++i) {
        EXPECT_EQ(c.GetPoints()[i], c.GetContext()->GetPoint(pos[i])) << i;
        if (i > 0) {
            EXPECT_LE(pos[i - 1].arg, pos[i].arg) << i;
        }
    }
}

template <class T>
void Raise(void (TGraphCurve::*rf)(const TEvInfoBase*), TGraphCurve* c, const T& value) {
    const TEvInfo<T> info(&value);
    (c->*rf)(&info);
}

// A context whose best argument step is a given value, to walk renders that cannot advance.
class TStepContext : public TRectGraphContext {
  public:
    TStepContext(TObj* parent, double step)
        : TRectGraphContext(parent, TPoint(0, 0), 10, -10, 0, 0), step(step) {}
    double GetBestArgStep(const TGraphPosition&) const override { return step; }
    double step;
};

class TLine : public TFuncBase<double, double> {
  public:
    double operator()(double x) const override {
        ++calls;
        return 2 * x + 1;
    }
    mutable int calls = 0;
};

class GraphCurve : public GraphBench {
  protected:
    GraphCurve() {
        ctx = new TRectGraphContext(window, TPoint(20, 150), 10, -10, 0, 0);
        curve = new TGraphCurve(ctx, kCurve, 1, PS_SOLID, 8);
    }
    TRectGraphContext* ctx;
    TGraphCurve* curve;
};

TEST_F(GraphCurve, InsertionKeepsArgumentOrderInPositionsAndPixels) {
    curve->Insert({3, 1});
    curve->Insert({1, 2});
    curve->Insert({2, 3});
    EXPECT_EQ(Args(*curve), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(curve->GetPoints(), (std::vector<TPoint>{{10, -20}, {20, -30}, {30, -10}}));
    // The next appended argument lies one best step beyond the greatest inserted one.
    EXPECT_DOUBLE_EQ(curve->GetNextArg(), 3.1);
    curve->Insert({0.5, 0});
    EXPECT_DOUBLE_EQ(curve->GetNextArg(), 3.1);
    ExpectInvariant(*curve);
    Open();
}

TEST_F(GraphCurve, ASampleOnThePixelOfTheNextPositionReplacesIt) {
    curve->Insert({1, 0});
    curve->Insert({2, 0});
    curve->Insert({0.98, 0.02});  // pixel (10, 0), that of (1, 0)
    EXPECT_EQ(curve->GetPositions(), (std::vector<TGraphPosition>{{0.98, 0.02}, {2, 0}}));
    EXPECT_EQ(curve->GetPoints(), (std::vector<TPoint>{{10, 0}, {20, 0}}));
    // On the same pixel but another value: a new sample.
    curve->Insert({0.99, 1});
    EXPECT_EQ(curve->GetPointsNum(), 3u);
    // Beyond all positions a sample is always appended, even on the last one's pixel.
    curve->Insert({2.01, 0});
    EXPECT_EQ(curve->GetPointsNum(), 4u);
    EXPECT_EQ(curve->GetPoints().back(), TPoint(20, 0));
    ExpectInvariant(*curve);
    Open();
}

TEST_F(GraphCurve, FindNearestGEQ) {
    EXPECT_EQ(curve->FindNearestGEQ(5), 0u);
    for (double a : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        curve->AddPointAtEnd({a, 0});
    }
    struct {
        double x;
        std::size_t i;
    } const cases[] = {{-1, 0}, {0, 0}, {0.5, 1}, {1, 1}, {2.9, 3}, {3, 3}, {4, 4}, {4.1, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(curve->FindNearestGEQ(c.x), c.i) << c.x;
    }
    EXPECT_LE(curve->FindNearestGEQ(std::nan("")), 5u);
    Open();
}

TEST_F(GraphCurve, AppendingNeedsAGreaterArgumentAndLeavesTheCurveAsItWasOtherwise) {
    curve->AddPointAtEnd({1, 1});
    curve->AddPointAtEnd({2, 3});
    EXPECT_DOUBLE_EQ(curve->GetNextArg(), 2.1);
    EXPECT_EQ(curve->GetLastPoints(), 2u);
    for (double a : {2.0, 1.5}) {
        try {
            curve->AddPointAtEnd({a, 7});
            ADD_FAILURE() << a;
        } catch (const xprecondition& e) {
            EXPECT_EQ(e.Condition(), "positions.IsEmpty () || _pos.arg > GetMaxArg ()");
        }
    }
    EXPECT_EQ(Args(*curve), (std::vector<double>{1, 2}));
    EXPECT_EQ(curve->GetLastPoints(), 2u);
    ExpectInvariant(*curve);
    Open();
}

TEST_F(GraphCurve, SamplesAddedAtTheEndAdvanceOnePixelFromTheBeginArgument) {
    curve->Insert({5, 5});
    Raise(&TGraphCurve::RfSetBeginArg, curve, 0.0);
    curve->Flush();
    EXPECT_EQ(curve->GetPointsNum(), 0u);
    for (double v : {5.0, 6.0, 7.0}) {
        Raise(&TGraphCurve::RfAddAtEnd, curve, v);
    }
    ASSERT_EQ(curve->GetPointsNum(), 3u);
    const auto& p = curve->GetPositions();
    EXPECT_DOUBLE_EQ(p[0].arg, 0.0);
    EXPECT_DOUBLE_EQ(p[1].arg, 0.1);
    EXPECT_DOUBLE_EQ(p[2].arg, 0.2);
    EXPECT_EQ(p[2].val, 7);
    // A begin argument takes effect at the next Flush.
    Raise(&TGraphCurve::RfSetBeginArg, curve, 2.0);
    Raise(&TGraphCurve::RfAddAtEnd, curve, 1.0);
    EXPECT_NEAR(curve->GetMaxArg(), 0.3, 1e-12);
    curve->Flush();
    Raise(&TGraphCurve::RfAddAtEnd, curve, 1.0);
    EXPECT_EQ(curve->GetPositions(), (std::vector<TGraphPosition>{{2, 1}}));
    const TGraphPosition pos{2.5, 4};
    Raise(&TGraphCurve::RfInsert, curve, pos);
    EXPECT_EQ(curve->GetPositions().back(), pos);
    ExpectInvariant(*curve);
    Open();
}

TEST_F(GraphCurve, ValuesAreInterpolatedAndHeldBeyondTheEnds) {
    try {
        curve->GetValOf(0);
        ADD_FAILURE();
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "n >= 2");
    }
    curve->Insert({0, 0});
    EXPECT_THROW(curve->GetValOf(0), xprecondition);  // one point
    curve->Insert({2, 4});
    curve->Insert({4, 0});
    struct {
        double x, v;
    } const cases[] = {{-5, 0}, {0, 0}, {1, 2}, {0.5, 1}, {2, 4}, {3, 2}, {4, 0}, {9, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(curve->GetValOf(c.x), c.v) << c.x;
    }
    // Two samples at one argument (a jump), the search landing on the second of them: the
    // value of that sample, not a division by zero.
    curve->Insert({2, 8});
    curve->Insert({3, 0});
    ASSERT_EQ(curve->GetPositions(),
              (std::vector<TGraphPosition>{{0, 0}, {2, 8}, {2, 4}, {3, 0}, {4, 0}}));
    EXPECT_DOUBLE_EQ(curve->GetValOf(2), 4);
    EXPECT_DOUBLE_EQ(curve->GetValOf(1), 4);
    EXPECT_DOUBLE_EQ(curve->GetValOf(2.5), 2);
    Open();
}

TEST_F(GraphCurve, RenderSamplesEveryStepPixelsAndEndsAtTheMaximum) {
    auto* fine = new TGraphCurve(new TRectGraphContext(window, TPoint(0, 100), 20, -1, 0, 0),
                                 kCurve, 1, PS_SOLID, 20);
    TLine f;
    fine->Render(f, 0, 10, 1);
    ASSERT_EQ(fine->GetPointsNum(), 201u);
    for (std::size_t i = 0; i < 200; i += 17) {
        EXPECT_NEAR(fine->GetPositions()[i].arg, 0.05 * double(i), 1e-9) << i;
    }
    EXPECT_EQ(fine->GetPositions().back(), (TGraphPosition{10, 21}));
    ExpectInvariant(*fine);

    // A step of 3: a sample every third pixel, plus the end.
    curve->Render(f, 0, 1, 3);
    EXPECT_EQ(curve->GetPoints().front(), TPoint(0, -10));
    std::vector<int> xs;
    for (const TPoint& p : curve->GetPoints()) {
        xs.push_back(p.x);
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 3, 6, 9, 10}));
    Open();
}

TEST_F(GraphCurve, RenderMergesWithTheSamplesAlreadyThere) {
    curve->Insert({0.55, 100});
    curve->Insert({5, 100});
    TLine f;
    curve->Render(f, 1, 2, 2);
    // 1, 1.2, .. 1.8, the sum of the steps just below 2, and 2 itself between the two old
    // samples (the closing sample merges only with a sample at or beyond it).
    EXPECT_EQ(Args(*curve).size(), 9u);
    EXPECT_LT(Args(*curve)[6], 2.0);
    EXPECT_EQ(curve->GetPoints()[6], curve->GetPoints()[7]);
    EXPECT_EQ(curve->GetPositions().front(), (TGraphPosition{0.55, 100}));
    EXPECT_EQ(curve->GetPositions().back(), (TGraphPosition{5, 100}));
    // Rendering again over the same interval lands on the same pixels: nothing is added.
    curve->Render(f, 1, 2, 2);
    EXPECT_EQ(Args(*curve).size(), 9u);
    ExpectInvariant(*curve);
    Open();
}

TEST_F(GraphCurve, RenderWalksForwardAndEndsWhenTheStepCannotAdvance) {
    TLine f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double best, step, lo;
        std::size_t samples;
    } const cases[] = {
        {0.125, 1, 0, 9},     // 0, 0.125, .. 0.875, 1
        {-0.125, 1, 0, 9},    // a negative scale walks forward too
        {0.125, -1, 0, 9},    // so does a negative step
        {0.25, 2, 0, 3},      // 0, 0.5, 1
        {0, 1, 0, 2},         // no advance: the first sample and the last
        {0.1, 0, 0, 2},       //
        {nan, 1, 0, 2},       //
        {0.1, nan, 0, 2},     //
        {1e-300, 1, 0.5, 2},  // too small to change the argument
        // Tiny steps that do advance stop at the sample limit.
        {1e-300, 1, 0, TGraphCurve::maxRenderSamples + 1},
    };
    for (const auto& c : cases) {
        auto* sc = new TStepContext(window, c.best);
        auto* cv = new TGraphCurve(sc, kCurve, 1, PS_SOLID, 4);
        cv->Render(f, c.lo, 1, c.step);
        EXPECT_EQ(cv->GetPointsNum(), c.samples) << c.best << " " << c.step;
        EXPECT_EQ(cv->GetPositions().back().arg, 1) << c.best;
        EXPECT_EQ(cv->GetPositions().front().arg, c.lo) << c.best;
    }
    Open();
}

TEST_F(GraphCurve, RenderRefusesAnEmptyOrInfiniteIntervalAndKeepsTheCurve) {
    curve->Insert({0.5, 0.5});
    TLine f;
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        double lo, hi;
        const char* condition;
    } const cases[] = {
        {1, 1, "_argMin < _argMax"},
        {2, 1, "_argMin < _argMax"},
        {std::nan(""), 1, "_argMin < _argMax"},
        {0, inf, "std::isfinite (_argMin) && std::isfinite (_argMax)"},
        {-inf, 0, "std::isfinite (_argMin) && std::isfinite (_argMax)"},
    };
    for (const auto& c : cases) {
        try {
            curve->Render(f, c.lo, c.hi, 1);
            ADD_FAILURE() << c.lo << " " << c.hi;
        } catch (const xprecondition& e) {
            EXPECT_EQ(e.Condition(), c.condition);
        }
    }
    EXPECT_EQ(f.calls, 0);
    EXPECT_EQ(curve->GetPositions(), (std::vector<TGraphPosition>{{0.5, 0.5}}));
    Open();
}

double Square(double x) {
    return x * x;
}

TEST_F(GraphCurve, RenderTakesAPlainFunction) {
    curve->Render(&Square, -1, 1, 5);
    EXPECT_EQ(curve->GetPoints().front(), TPoint(-10, -10));
    EXPECT_EQ(curve->GetPoints().back(), TPoint(10, -10));
    EXPECT_EQ(curve->GetPointsNum(), 5u);  // -1, -0.5, 0, 0.5, 1
    Open();
}

TEST_F(GraphCurve, RenderOnAPolarGraphStepsByArc) {
    auto* polar = new TPolarGraphContext(window, TPoint(150, 100), 50, 0);
    auto* circle = new TGraphCurve(polar, kCurve, 1, PS_SOLID, 20);
    circle->Render([](double) { return 1.0; }, 0, 3.14159, 1);
    // One pixel of arc at radius 50: 0.02 radian, about 157 samples and the end.
    EXPECT_NEAR(double(circle->GetPointsNum()), 158, 1);
    for (const TPoint& p : circle->GetPoints()) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 50, 0.75);
    }
    Open();
}

TEST_F(GraphCurve, TheNearestPointKeepsTheAbscissaAndSitsOnTheCurve) {
    try {
        curve->GetNearestPoint(TPoint(0, 0));
        ADD_FAILURE();
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "GetPointsNum () >= 1");
    }
    curve->Insert({1, 1});
    // A single point answers itself.
    EXPECT_EQ(curve->GetNearestPoint(TPoint(40, 40)), TPoint(10, -10));
    curve->Insert({3, 5});
    const TMouseOperatingRgn::TPointConvertor& convertor = *curve;
    struct {
        TPoint mouse, nearest;
    } const cases[] = {
        {{20, 0}, {20, -30}},  // value 3 at argument 2
        {{25, -80}, {25, -40}},
        {{0, 0}, {10, -10}},   // clamped to the first argument
        {{90, 0}, {30, -50}},  // and to the last
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertor.GetNearestPoint(c.mouse), c.nearest) << graphtest::Text(c.mouse);
    }
    Open();
}

TEST_F(GraphCurve, NewSamplesAtTheEndAreDrawnAsOneChain) {
    for (double a : {0.0, 1.0, 2.0}) {
        curve->AddPointAtEnd({a, a});
    }
    Open();
    Show(curve);
    EXPECT_EQ(curve->GetLastPoints(), 0u);
    Clear();
    curve->AddPointAtEnd({4, 0});
    const std::vector<TRect> reported = Run(curve, [this](TDC& dc) { curve->ShowLastChains(dc); });
    // Only the chain from (2, 2) to (4, 0): pixels (20, -20) to (40, 0) from the origin, the
    // end point left out; its box, end point included, is reported.
    EXPECT_EQ(Painted(TRect(0, 0, kWidth, kHeight)), TRect(40, 130, 60, 150));
    const TRect chain(40, 130, 61, 151);
    EXPECT_EQ(graphtest::Joined(reported), chain);
    EXPECT_EQ(PaintedIn(chain, kCurve), Painted(chain));
    // An insertion is not a new chain: the whole curve must be shown again.
    Clear();
    curve->Insert({3, 3});
    Run(curve, [this](TDC& dc) { curve->ShowLastChains(dc); });
    EXPECT_TRUE(Painted(TRect(0, 0, kWidth, kHeight)).IsEmpty());
}

TEST_F(GraphCurve, TheWholeCurveIsDrawnInItsPenAndReported) {
    curve->Render([](double x) { return x; }, 0, 10, 1);
    Open();
    const std::vector<TRect> reported = Show(curve);
    // The diagonal from (0, 0) to (100, -100) from the origin at (20, 150).
    const TRect all = Painted(TRect(0, 0, kWidth, kHeight));
    EXPECT_EQ(all, TRect(20, 50, 120, 151) & all);
    EXPECT_EQ(PaintedIn(all, kCurve), all);
    for (int i = 0; i < 100; i += 9) {
        EXPECT_EQ(Pixel(20 + i, 150 - i), kCurve) << i;
    }
    EXPECT_TRUE(graphtest::Joined(reported).Contains(all));
}

}  // namespace
