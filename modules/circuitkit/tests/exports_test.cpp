// The module as the hosting program loads it: its exports, its one simulation, the window's
// opening mode and size, and its icon.
#include <gtest/gtest.h>

#include "circuitkit_ids.h"
#include "circuitkit_modes.h"
#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "scenekit/host_window.h"

namespace {

class CircuitKitModule : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override { Open(CIRCUITKIT_MODULE, IDSIM_CIRCUIT); }
};

TEST_F(CircuitKitModule, OpensWithNoValueToSetAndItsSize) {
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), modeNoValue);
    EXPECT_EQ(window->Size().cx, 400);
    EXPECT_EQ(window->Size().cy, 298);
    // The hosting program finds both bands, the palette and the grid's clicker among the
    // window's controls, by kind in id order.
    ASSERT_EQ(window->fcRegistrar.GetControlsNum(), 2);
    EXPECT_EQ(window->fcRegistrar[0]->GetId(), ID_RESISTANCE);
    EXPECT_EQ(window->fcRegistrar[1]->GetId(), ID_EMF);
    ASSERT_EQ(window->icRegistrar.GetControlsNum(), 1);
    EXPECT_EQ(window->icRegistrar[0]->GetId(), ID_PALETTE);
    ASSERT_EQ(window->pcRegistrar.GetControlsNum(), 1);
    EXPECT_EQ(window->pcRegistrar[0]->GetId(), ID_CLICKER);
}

TEST_F(CircuitKitModule, TheSimulationsIconIsA32By32PictureThatFillsItsCell) {
    ASSERT_NO_FATAL_FAILURE(ExpectIconIs32By32(IDSIM_CIRCUIT));
    ExpectIconInkInEachQuarter(IDSIM_CIRCUIT);
}

}  // namespace
