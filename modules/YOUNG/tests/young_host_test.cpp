// The hosting program's view of YOUNG.SIM: its exports, the window's size, its controls found by
// kind and by their default names, and its icon.
#include <gtest/gtest.h>

#include <string>

#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "scenekit/host_window.h"
#include "young_ids.h"

namespace {

class YoungModule : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override { Open(YOUNG_MODULE, IDSIM_YOUNG); }
};

TEST_F(YoungModule, TheWindowHasItsSizeAndNoModeOfItsOwn) {
    const TSize size = window->Size();
    EXPECT_EQ(size.cx, 390);
    EXPECT_EQ(size.cy, 368);
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), host->GetRequestedMode());
    // The five windows of the layout, each under its id.
    for (const int id : {ID_SCHEME, ID_GRAPH, ID_VALUES, ID_WAVELENGTH, ID_SLITDISTANCE}) {
        EXPECT_NE(host->GetObjWithId(id), nullptr) << id;
    }
}

TEST_F(YoungModule, TheHostingProgramFindsTheBandsAndTheReadOutByTheirDefaultNames) {
    TSimulationWindow& w = *window;
    w.TControlRegistrars::SetDefaultNames();
    EXPECT_EQ(w.fcRegistrar.GetControlsNum(), 1);
    EXPECT_EQ(w.icRegistrar.GetControlsNum(), 1);
    EXPECT_EQ(IdOf(w.fcRegistrar, "fc0"), ID_SLITDISTANCE);
    EXPECT_EQ(IdOf(w.icRegistrar, "ic0"), ID_WAVELENGTH);
    EXPECT_EQ(w.pcRegistrar.GetControlsNum(), 0);
    EXPECT_EQ(w.bcRegistrar.GetControlsNum(), 0);
    // The read-out can be switched off by the hosting program.
    bool readOut = false;
    for (int i = 0; i < w.shRegistrar.GetControlsNum(); ++i) {
        readOut = readOut || w.shRegistrar[i]->GetId() == ID_VALUES;
    }
    EXPECT_TRUE(readOut);
    // The bands' ranges as the hosting program reads them.
    auto* slits = w.fcRegistrar[0];
    EXPECT_DOUBLE_EQ(slits->Min(), 1.0);
    EXPECT_DOUBLE_EQ(slits->Max(), 3.0);
    EXPECT_DOUBLE_EQ(slits->Get(), 2.0);
    auto* light = w.icRegistrar[0];
    EXPECT_EQ(light->Min(), 380);
    EXPECT_EQ(light->Max(), 760);
    EXPECT_EQ(light->Get(), 450);
}

// The icon the navigator shows is 32 x 32 and drawn over the whole cell.
TEST_F(YoungModule, TheSimulationsIconFillsA32By32Cell) {
    ASSERT_NO_FATAL_FAILURE(ExpectIconIs32By32(IDSIM_YOUNG));
    ExpectIconInkInEachQuarter(IDSIM_YOUNG);
}

}  // namespace
