// The hosting program's view of the point-charge window: the controls found by their names in
// the window's registrars, and the modes the window opens in.
#include <gtest/gtest.h>

#include <string>

#include "chargemap_ids.h"
#include "chargemap_modes.h"
#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "scenekit/host_window.h"

namespace {

class ChargeMapControls : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override { Open(CHARGEMAP_MODULE, IDSIM_CHARGES); }
};

TEST_F(ChargeMapControls, TheHostingProgramFindsEveryControlByItsName) {
    TSimulationWindow& w = *window;
    EXPECT_EQ(IdOf(w.fcRegistrar, "distance"), ID_DISTANCE);
    EXPECT_EQ(IdOf(w.fcRegistrar, "q1"), ID_CHARGE1);
    EXPECT_EQ(IdOf(w.fcRegistrar, "q2"), ID_CHARGE2);
    EXPECT_EQ(IdOf(w.icRegistrar, "mode"), ID_CONFIG);
    EXPECT_EQ(IdOf(w.pcRegistrar, "probe"), ID_PROBE);
    // The names the hosting program knows: "equipotential_lines" is the box of the force
    // lines, "force_lines" that of the equipotentials.
    EXPECT_EQ(IdOf(w.bcRegistrar, "equipotential_lines"), ID_FORCESWITCH);
    EXPECT_EQ(IdOf(w.bcRegistrar, "force_lines"), ID_EQUISWITCH);
    EXPECT_EQ(IdOf(w.shRegistrar, "output_field_intensity"), ID_FIELDBOX);
    EXPECT_EQ(IdOf(w.shRegistrar, "output_potential"), ID_POTENTIALBOX);
    EXPECT_EQ(IdOf(w.shRegistrar, "sign"), ID_SINGLESIGN);
    EXPECT_EQ(IdOf(w.shRegistrar, "first_sign"), ID_FIRSTSIGN);
    EXPECT_EQ(IdOf(w.shRegistrar, "second_sign"), ID_SECONDSIGN);
    EXPECT_EQ(w.fcRegistrar.Find("d"), TControlRegistrarImpl::kNotFound);
}

TEST_F(ChargeMapControls, OpensWithTwoChargesAndBothKindsOfLines) {
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 0x6Eu);
    EXPECT_EQ(host->GetCurrentMode(), modeTwoCharges | modeForceLines | modeEquipotentials |
                                          modeSecondNegative | modeFirstPositive);
    const TSize size = window->Size();
    EXPECT_EQ(size.cx, 392);
    EXPECT_EQ(size.cy, 371);
}

// The icon the navigator and a minimised frame show is a Windows icon of 32 x 32 pixels whose
// picture spreads over the whole cell, not a 16 x 16 one in its top-left quarter.
TEST_F(ChargeMapControls, TheSimulationsIconFillsA32By32Cell) {
    ASSERT_NO_FATAL_FAILURE(ExpectIconIs32By32(IDSIM_CHARGES));
    ExpectIconInkInEachQuarter(IDSIM_CHARGES);
}

}  // namespace
