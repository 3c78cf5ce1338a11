// The hosting program's view of ripples.SIM: its two simulations through the exports, the
// controls found by their names, the opening modes and sizes, and the icons.
#include <gtest/gtest.h>

#include <string>

#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/host_window.h"

namespace {

class RipplesExports : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override { Load(RIPPLES_MODULE); }
};

TEST_F(RipplesExports, TwoSimulationsInTheirStatedOrder) {
    ASSERT_EQ(getNum(), 2);
    EXPECT_EQ(getResId(0), IDSIM_RIPPLES1);
    EXPECT_EQ(getResId(1), IDSIM_RIPPLES2);
}

TEST_F(RipplesExports, TheMechanicalWavesOpenChoosingWithTheRope) {
    window.reset(create(0));
    ASSERT_NE(window, nullptr);
    TSimulationWindow& w = *window;
    EXPECT_EQ(IdOf(w.fcRegistrar, "amplitude"), ID_AMPLITUDE);
    EXPECT_EQ(IdOf(w.fcRegistrar, "frequency"), ID_FREQUENCY);
    EXPECT_EQ(IdOf(w.icRegistrar, "medium"), ID_MEDIUM1);
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), ripples1::modeChoosing | ripples1::modeRope);
    EXPECT_EQ(window->Size(), TSize(400, 280));
}

TEST_F(RipplesExports, TheWaveSpeedsOpenChoosingWithTheSolid) {
    window.reset(create(1));
    ASSERT_NE(window, nullptr);
    TSimulationWindow& w = *window;
    const struct {
        const char* name;
        int id;
    } bands[] = {
        {"string_tension", ID_ROPETENSION},      {"string_mass", ID_ROPEMASS},
        {"bar_youngs_modulus", ID_SOLIDMODULUS}, {"bar_density", ID_SOLIDDENSITY},
        {"gas_bulk_modulus", ID_GASMODULUS},     {"gas_density", ID_GASDENSITY},
    };
    for (const auto& b : bands) {
        EXPECT_EQ(IdOf(w.fcRegistrar, b.name), b.id) << b.name;
    }
    EXPECT_EQ(IdOf(w.icRegistrar, "medium"), ID_MEDIUM2);
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), ripples2::modeChoosing | ripples2::modeSolidSpeed);
    EXPECT_EQ(window->Size(), TSize(400, 300));
}

// The icons the navigator and a minimised frame show fill a 32 x 32 cell.
TEST_F(RipplesExports, EachSimulationsIconIs32By32) {
    for (const int id : {IDSIM_RIPPLES1, IDSIM_RIPPLES2}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(ExpectIconIs32By32(id));
    }
}

}  // namespace
