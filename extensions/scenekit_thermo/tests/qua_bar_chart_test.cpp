// The energy bar chart on a headless screen: zero bars at opening, bars one pixel a unit clamped
// to 100, the hidden panel that keeps the values it receives, and a wrong payload refused.
#include <gtest/gtest.h>

#include "hostlink/colour.h"
#include "platform/msgbox_script.h"
#include "scenekit/ev_info.h"
#include "scenekit_thermo/qua_bar_chart.h"
#include "scenekit_thermo/qua_bar_chart_graph.h"
#include "scenekit_thermo/scenekit_thermo_module.h"
#include "scenekit_thermo/thermo_ids.h"
#include "owl/module.h"
#include "thermo_test_support.h"

namespace {

constexpr unsigned red = 0xFF0000, blue = 0x0000FF, grey = 0x808080;

class QUABarChart : public ::testing::Test {
  protected:
    QUABarChart() {
        host = new thermotest::TTestHost();
        chart = new TQUABarChart(host, 20, TPoint(0, 300));
        screen.Open(host);
        platform::harness::PumpUntilIdle();
    }

    // A pixel of the graph in chart coordinates (origin 110 right, 16 down).
    unsigned At(int x, int y) const {
        return thermotest::Pixel(chart->GetGraph()->GetHandle(), x + 110, y + 16);
    }
    unsigned Colour(TColor c) const {
        return (unsigned(c.Red()) << 16) | (unsigned(c.Green()) << 8) | c.Blue();
    }
    void Feed(TQUABarChart::TState s) {
        const TEvInfo<TQUABarChart::TState> info(&s);
        chart->RfChangeState(&info);
        platform::harness::PumpUntilIdle();
    }
    // The fill's extent in a row: the rightmost x (from the axis) of the colour at y.
    int RightEnd(int y, unsigned colour) const {
        int end = -1000;
        for (int x = -105; x <= 105; ++x) {
            if (At(x, y) == colour) {
                end = x;
            }
        }
        return end;
    }
    int LeftEnd(int y, unsigned colour) const {
        for (int x = -105; x <= 105; ++x) {
            if (At(x, y) == colour) {
                return x;
            }
        }
        return 1000;
    }

    thermotest::THostScreen screen;
    thermotest::TTestHost* host;
    TQUABarChart* chart;
};

TEST_F(QUABarChart, OpensWithThreeZeroBarsAtTheAxisAndItsName) {
    EXPECT_EQ(chart->GetName(), "energy_chart");
    EXPECT_EQ(GetScenekitThermoModule()->LoadString(IDS_CHART_DQ), "{S}D{Nsb}Q");
    EXPECT_EQ(chart->Width(), 250);
    EXPECT_EQ(chart->Height(), 86);
    const TQUABarChart::TState zero{0, 0, 0};
    EXPECT_EQ(chart->GetGraph()->state.dQ, zero.dQ);
    for (const int y : {9, 26, 43}) {
        EXPECT_EQ(At(0, y), Colour(TColour::frg)) << y;
        EXPECT_EQ(At(1, y), Colour(TColour::bkg)) << y;
        EXPECT_EQ(At(-1, y), Colour(TColour::bkg)) << y;
    }
    // The labels right of the bars.
    int ink = 0;
    for (int y = 1; y < 50; ++y) {
        for (int x = 103; x < 125; ++x) {
            ink += At(x, y) != Colour(TColour::host) && At(x, y) != Colour(TColour::bkg);
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_F(QUABarChart, BarsAreOnePixelAUnitClampedTo100EitherSide) {
    struct TCase {
        TQUABarChart::TState state;
        int qRight, aLeft, uRight, uLeft;
    };
    const TCase cases[] = {
        {{.dQ = 250, .dU = 40, .A = -250}, 99, -99, 39, 1},
        {{.dQ = 5, .dU = -60, .A = 30}, 4, 1, -1, -59},
        {{.dQ = 100, .dU = 0, .A = -100}, 99, -99, -1000, 1000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.state.dQ);
        Feed(c.state);
        EXPECT_EQ(RightEnd(9, red), c.qRight);
        EXPECT_EQ(LeftEnd(9, red), 1);
        EXPECT_EQ(LeftEnd(26, blue), c.aLeft);
        EXPECT_EQ(RightEnd(43, grey), c.uRight);
        EXPECT_EQ(LeftEnd(43, grey), c.uLeft);
    }
    // 250 outlines the bar from the axis to x = 100.
    Feed({250, 0, 0});
    EXPECT_EQ(At(100, 9), Colour(TColour::frg));
    EXPECT_EQ(At(101, 9), Colour(TColour::bkg));
    Feed({-250, 0, 0});
    EXPECT_EQ(At(-100, 9), Colour(TColour::frg));
    EXPECT_EQ(RightEnd(9, red), -1);
}

TEST_F(QUABarChart, AHiddenChartKeepsTheValuesAndShowsThemWhenShownAgain) {
    chart->SetState(0);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(At(0, 9), Colour(TColour::hidden));
    Feed({.dQ = 50, .dU = -30, .A = 20});
    EXPECT_EQ(chart->GetGraph()->state.dQ, 50);
    EXPECT_EQ(At(20, 9), Colour(TColour::hidden));
    EXPECT_EQ(At(-20, 43), Colour(TColour::hidden));
    chart->SetState(1);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(RightEnd(9, red), 49);
    EXPECT_EQ(LeftEnd(43, grey), -29);
}

TEST_F(QUABarChart, AWrongPayloadIsRefusedByTheCheckedCast) {
    Feed({10, 10, 10});
    platform::msgbox::Reset();
    platform::msgbox::QueueAnswer(IDNO);
    const int wrong = 7;
    const TEvInfo<int> info(&wrong);
    chart->RfChangeState(&info);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[0].text.find("wrong event info"), std::string::npos);
    EXPECT_EQ(chart->GetGraph()->state.dQ, 10);
    EXPECT_EQ(chart->GetGraph()->state.A, 10);
}

}  // namespace
