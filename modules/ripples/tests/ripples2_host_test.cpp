// The host of the wave speeds: the opening state with the solid, the speed that reaches each
// medium's picture from its graph (from the first run on), the bands that keep their values
// across a switch of medium, and the greyed controls while running.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graph_cross.h"
#include "medium_graphs.h"
#include "ripples2_host.h"
#include "ripples_fixture.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/floating_band.h"
#include "scenekit/radio_btn_set.h"

namespace {

using namespace ripples_testing;
using namespace ripples2;

constexpr int runX = 53, runY = 279, initX = 137, initY = 279;
constexpr int itemX = 40, ropeItemY = 198, solidItemY = 219, gasItemY = 240;
constexpr unsigned grey = 0x808080;
constexpr unsigned magenta = 0xFF00FF;
constexpr int midY = 40;

class Ripples2Host : public TRipplesTest {
  protected:
    void SetUp() override { ripples = Open<TRipples2Host>(); }

    TFloatingBand* Band(int id) const { return Control<TFloatingBand>(id); }
    TVelocityGraph* Graph(int id) const { return dynamic_cast<TVelocityGraph*>(Find(id)); }
    bool Visible(int id) const {
        auto* w = ChildWindow(id);
        return w && ::IsWindowVisible(w->GetWindowPart()->GetHandle());
    }
    // Starts of the bar's grey bands right of the struck end, on its middle row.
    std::vector<int> BandStarts() const {
        std::vector<int> starts;
        const TWindow* w = Window(ID_SOLIDWAVE);
        for (int x = 51; x < 388; ++x) {
            if (Pixel(w, x, midY) == grey && Pixel(w, x - 1, midY) != grey) {
                starts.push_back(x);
            }
        }
        return starts;
    }

    TRipples2Host* ripples = nullptr;
};

TEST_F(Ripples2Host, OpensChoosingWithTheSolid) {
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeSolidSpeed);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 0x0Au);
    EXPECT_EQ(host->Size(), TSize(400, 300));
    EXPECT_EQ(Control<TRadioBtnSet>(ID_MEDIUM2)->Get(), 1);
    EXPECT_DOUBLE_EQ(Band(ID_SOLIDMODULUS)->Get(), 100.0);
    EXPECT_DOUBLE_EQ(Band(ID_SOLIDDENSITY)->Get(), 5.0);
    for (const int id : {ID_SOLIDMODULUS, ID_SOLIDDENSITY}) {
        EXPECT_TRUE(Visible(id)) << id;
    }
    for (const int id : {ID_ROPETENSION, ID_ROPEMASS, ID_GASMODULUS, ID_GASDENSITY}) {
        EXPECT_FALSE(Visible(id)) << id;
    }
    EXPECT_NEAR(Graph(ID_SOLIDGRAPH)->GetVelocity(), std::sqrt(20.0), 1e-12);
    EXPECT_TRUE(Area(ID_SOLIDWAVE)->WorksNow());
    EXPECT_EQ(Area(ID_SOLIDWAVE)->IsStopped(), 1);
}

// Each area starts with its graph's speed, so that the first run already shows it: the bar's
// bands lie half a wavelength of sqrt 20 km/s apart (the drawing takes the number as m/s).
TEST_F(Ripples2Host, TheFirstRunShowsTheWavelengthOfTheGraphsSpeed) {
    const struct {
        int id, graph;
    } media[] = {
        {ID_ROPEWAVE, ID_ROPEGRAPH}, {ID_SOLIDWAVE, ID_SOLIDGRAPH}, {ID_GASWAVE, ID_GASGRAPH}};
    for (const auto& m : media) {
        EXPECT_DOUBLE_EQ(Area(m.id)->GetVelocity(), Graph(m.graph)->GetVelocity()) << m.id;
    }
    Click(runX, runY);
    Step(1);
    // lambda (k) = truncate (40 k sqrt 20) = 178, 357, 536: bands from 50 + lambda (k) / 2.
    EXPECT_EQ(Area(ID_SOLIDWAVE)->GetStripLength(), 357);
    EXPECT_EQ(BandStarts(), (std::vector<int>{51, 139, 228, 318}));
}

TEST_F(Ripples2Host, TheTensionBandSetsTheRopesSpeedAndWavelength) {
    Click(itemX, ropeItemY);
    Step(1);
    ASSERT_EQ(host->GetCurrentMode(), modeChoosing | modeRopeSpeed);
    Band(ID_ROPETENSION)->Set(3.2);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Graph(ID_ROPEGRAPH)->GetCross()->GetRefPoint(), TPoint(96, -96));
    EXPECT_NEAR(Area(ID_ROPEWAVE)->GetVelocity(), 8.0, 1e-12);
    const TWindow* w = Window(ID_ROPEWAVE);
    const auto restRows = RowsOf(w, 200, 3, 78, magenta);
    ASSERT_FALSE(restRows.empty());
    double rest = 0;
    for (const int r : restRows) {
        rest += r;
    }
    rest /= double(restRows.size());
    Click(runX, runY);
    Step(6);
    // 0.25 s in the rope d pixels out shows A cos (2 pi d / 320): it passes its rest line
    // going down only at d = 240 (the next time one wavelength further, beyond the end).
    std::vector<double> y;
    for (int x = 41; x < 388; ++x) {
        const auto rows = RowsOf(w, x, 3, 78, magenta);
        double sum = 0;
        for (const int r : rows) {
            sum += r;
        }
        y.push_back(rows.empty() ? 0 : sum / double(rows.size()));
    }
    std::vector<int> down;
    for (std::size_t i = 1; i < y.size(); ++i) {
        if (y[i - 1] < rest && y[i] >= rest) {
            down.push_back(41 + int(i));
        }
    }
    ASSERT_EQ(down.size(), 1u);
    EXPECT_NEAR(down[0], 40 + 240, 2);
    // Two wavelengths make the first strip at least as long as the visible 348 pixels.
    EXPECT_EQ(Area(ID_ROPEWAVE)->GetStripLength(), 640);
}

TEST_F(Ripples2Host, EachMediumKeepsItsBandValuesAcrossASwitch) {
    Click(itemX, ropeItemY);
    Step(1);
    Band(ID_ROPETENSION)->Set(3.2);
    Band(ID_ROPEMASS)->Set(0.08);
    Click(itemX, gasItemY);
    Step(1);
    EXPECT_TRUE(Visible(ID_GASMODULUS));
    EXPECT_FALSE(Visible(ID_ROPETENSION));
    EXPECT_DOUBLE_EQ(Band(ID_GASMODULUS)->Get(), 0.9);
    Band(ID_GASDENSITY)->Set(0.1);
    Click(itemX, ropeItemY);
    Step(1);
    EXPECT_TRUE(Visible(ID_ROPETENSION));
    EXPECT_DOUBLE_EQ(Band(ID_ROPETENSION)->Get(), 3.2);
    EXPECT_DOUBLE_EQ(Band(ID_ROPEMASS)->Get(), 0.08);
    EXPECT_DOUBLE_EQ(Graph(ID_ROPEGRAPH)->GetVelocity(), std::sqrt(3.2 / 0.08));
    EXPECT_DOUBLE_EQ(Area(ID_ROPEWAVE)->GetVelocity(), std::sqrt(3.2 / 0.08));
    Click(itemX, gasItemY);
    Step(1);
    EXPECT_DOUBLE_EQ(Band(ID_GASDENSITY)->Get(), 0.1);
    EXPECT_DOUBLE_EQ(Area(ID_GASWAVE)->GetVelocity(), 3.0);
    // The solid was never touched.
    Click(itemX, solidItemY);
    Step(1);
    EXPECT_DOUBLE_EQ(Band(ID_SOLIDMODULUS)->Get(), 100.0);
}

TEST_F(Ripples2Host, WhileRunningTheBandsTheRadioSetAndRunAreGreyed) {
    Click(runX, runY);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeRunning | modeSolidSpeed);
    for (const int id : {ID_SOLIDMODULUS, ID_SOLIDDENSITY, ID_MEDIUM2, ID_RUN2}) {
        auto* w = ChildWindow(id);
        EXPECT_TRUE(w->IsGrayed()) << id;
        EXPECT_FALSE(::IsWindowEnabled(w->GetWindowPart()->GetHandle())) << id;
    }
    EXPECT_FALSE(ChildWindow(ID_INIT2)->IsGrayed());
    Click(itemX, ropeItemY);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeRunning | modeSolidSpeed);
    Click(initX, initY);
    EXPECT_EQ(Area(ID_SOLIDWAVE)->IsStopped(), 1);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeSolidSpeed);
    EXPECT_FALSE(ChildWindow(ID_SOLIDMODULUS)->IsGrayed());
}

// The wave window and the graph window show, after steps and band changes, what a full
// repaint shows.
TEST_F(Ripples2Host, TheRunningPicturesEqualAFullRepaint) {
    for (const int y : {ropeItemY, solidItemY, gasItemY}) {
        SCOPED_TRACE(y);
        Click(itemX, y);
        Step(1);
        Click(runX, runY);
        for (const int k : {1, 9, 33}) {
            Step(k);
            for (TObjWindow* w : {static_cast<TObjWindow*>(Window(ID_ROPEWAVE)),
                                  Control<TObjWindow>(ID_GRAPHWINDOW)}) {
                const auto stepped = Pixels(w);
                w->ShowAll();
                platform::harness::PumpUntilIdle();
                EXPECT_EQ(Pixels(w), stepped) << "window " << w->GetId() << " after " << k;
            }
        }
        Click(initX, initY);
        Step(1);
    }
}

}  // namespace
