// The adiabatic process's physics against its closed forms and the module's own numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "adiabat_model.h"
#include "scenekit/draw_helpers.h"

namespace {

using namespace adiabat;

TEST(AdiabatModel, TheOpeningStateAndTheAdiabatsInvariants) {
    EXPECT_DOUBLE_EQ(InitialPressure(250), 51.9375);
    EXPECT_DOUBLE_EQ(Pressure(250, 40), 51.9375);
    EXPECT_DOUBLE_EQ(Volume(25, 200), 40);
    // The first step from rest: 162 x 40 / 163.
    EXPECT_DOUBLE_EQ(Volume(26, 200), 162 * 40.0 / 163);
    // The compression ends past 10 dm3 at y 148, the expansion past 40 at y 24.
    EXPECT_GE(Volume(147, 200), 10);
    EXPECT_LT(Volume(148, 200), 10);
    EXPECT_GT(Volume(24, 200), 40);
    for (const double t0 : {50.0, 250.0, 300.0}) {
        for (double v = 10; v <= 40; v += 0.37) {
            const double t = Temperature(t0, v);
            const double p = Pressure(t, v);
            EXPECT_NEAR(t * std::pow(v, 2.0 / 3) / (t0 * std::pow(40, 2.0 / 3)), 1, 1e-12);
            EXPECT_NEAR(p * std::pow(v, 5.0 / 3) / (InitialPressure(t0) * std::pow(40, 5.0 / 3)), 1,
                        1e-12);
        }
    }
    // 300 K compressed to 10 dm3: 300 x 4^(2/3), about 756 K.
    EXPECT_NEAR(Temperature(300, 10), 756.0, 0.1);
}

TEST(AdiabatModel, TheDiagramsPointsAndTheOneCurveOfEveryTemperature) {
    EXPECT_EQ(DiagramPoint(40, InitialPressure(250)), TPoint(120, -16));
    const auto curve = AdiabatCurve(InitialPressure(250));
    EXPECT_EQ(curve[0], TPoint(120, -16));
    EXPECT_EQ(curve[30], TPoint(30, Round(-0.3 * 51.9375 * std::pow(4, 5.0 / 3))));
    for (int i = 1; i < 31; ++i) {
        EXPECT_LT(curve[std::size_t(i)].x, curve[std::size_t(i - 1)].x);
        EXPECT_LE(curve[std::size_t(i)].y, curve[std::size_t(i - 1)].y);
    }
    // 250 -> 260 -> 250 K gives the opening curve again: one function makes every curve.
    EXPECT_EQ(AdiabatCurve(InitialPressure(250)), curve);
    EXPECT_NE(AdiabatCurve(InitialPressure(260)), curve);
    // The thermometer's 300 K: the curve through (120, round(-0.3 x 300 x 8.31 / 40)).
    EXPECT_EQ(AdiabatCurve(InitialPressure(300))[0], TPoint(120, Round(-0.3 * 300 * 8.31 / 40)));
}

TEST(AdiabatModel, TheChartSpeedAndArrowNumbers) {
    struct TCase {
        double t, t0;
        int dU;
    };
    const TCase cases[] = {{250, 250, 0},
                           {756, 300, 100},
                           {300 * std::pow(4, 2.0 / 3), 300, 100},
                           {200, 250, -11},
                           {250 + 4.56, 250, 1}};
    for (const TCase& c : cases) {
        const TQUABarChart::TState s = ChartState(c.t, c.t0);
        EXPECT_EQ(s.dQ, 0) << c.t;
        EXPECT_EQ(s.dU, c.dU) << c.t;
        EXPECT_EQ(s.A, -c.dU) << c.t;
    }
    EXPECT_EQ(GasSpeed(250), 64);
    EXPECT_EQ(GasSpeed(300), 70);
    EXPECT_EQ(GasSpeed(50), 29);
    EXPECT_EQ(ArrowLength(51.9375), 24);
    EXPECT_EQ(ArrowLength(628.0), 65);
}

}  // namespace
