// DIFFUSE.SIM as the hosting program sees it: its one simulation through the three exports,
// the window it creates and the icon.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "diffuse_ids.h"
#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "scenekit/host_window.h"

namespace {

class DiffuseExports : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override { Open(DIFFUSE_MODULE, IDSIM_DIFFUSE); }
};

TEST_F(DiffuseExports, TheWindowOpensRunningAtItsSize) {
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 0x2u);
    EXPECT_EQ(window->Size().cx, 400);
    EXPECT_EQ(window->Size().cy, 260);
}

TEST_F(DiffuseExports, TheIconIsThirtyTwoByThirtyTwoWithRedAndGreenMolecules) {
    ASSERT_NO_FATAL_FAILURE(ExpectIconIs32By32(IDSIM_DIFFUSE));
    std::array<COLORREF, 32 * 32> pixels{};
    ASSERT_NO_FATAL_FAILURE(DrawIconOnWhite(IDSIM_DIFFUSE, pixels));
    int redLeft = 0, greenLeft = 0, redRight = 0, greenRight = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const COLORREF c = pixels[std::size_t(y * 32 + x)];
            const bool left = x < 13;
            const bool right = x >= 19;
            redLeft += left && c == RGB(255, 0, 0);
            greenLeft += left && c == RGB(0, 255, 0);
            redRight += right && c == RGB(255, 0, 0);
            greenRight += right && c == RGB(0, 255, 0);
        }
    }
    EXPECT_GT(redLeft, 20);
    EXPECT_GT(greenRight, 20);
    EXPECT_EQ(greenLeft, 0);
    EXPECT_EQ(redRight, 0);
}

}  // namespace
