// DIFFUSE.SIM as the hosting program sees it: its one simulation through the three exports,
// the window it creates and the icon.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "diffuse_ids.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "platform/harness.h"
#include "scenekit/host_window.h"
#include "win/windows.h"

namespace {

class DiffuseExports : public ::testing::Test {
  protected:
    void SetUp() override {
        module = LoadLibrary(DIFFUSE_MODULE);
        ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
        namespace exports = lab::simulation_exports;
        auto getNum = reinterpret_cast<exports::TGetNum>(GetProcAddress(module, exports::getNum));
        auto getResId =
            reinterpret_cast<exports::TGetResId>(GetProcAddress(module, exports::getResId));
        auto create =
            reinterpret_cast<exports::TCreateWindow>(GetProcAddress(module, exports::createWindow));
        ASSERT_TRUE(getNum && getResId && create);
        ASSERT_EQ(getNum(), 1);
        ASSERT_EQ(getResId(0), IDSIM_DIFFUSE);
        window.reset(create(0));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        window.reset();
        if (reinterpret_cast<std::uintptr_t>(module) >= 32u) {
            FreeLibrary(module);
        }
    }

    platform::harness::Session session;
    HINSTANCE module = nullptr;
    std::unique_ptr<TSimulationWindow> window;
};

TEST_F(DiffuseExports, TheWindowOpensRunningAtItsSize) {
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 0x2u);
    EXPECT_EQ(window->Size().cx, 400);
    EXPECT_EQ(window->Size().cy, 260);
}

TEST_F(DiffuseExports, TheIconIsThirtyTwoByThirtyTwoWithRedAndGreenMolecules) {
    HICON icon = ::LoadIcon(module, MAKEINTRESOURCE(IDSIM_DIFFUSE));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP bm{};
    ::GetObject(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 32);
    EXPECT_EQ(bm.bmHeight, 32);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP cell = ::CreateCompatibleBitmap(screen, 32, 32);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, cell);
    RECT all{0, 0, 32, 32};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(::DrawIcon(dc, 0, 0, icon));
    int redLeft = 0, greenLeft = 0, redRight = 0, greenRight = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const COLORREF c = ::GetPixel(dc, x, y);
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
    ::SelectObject(dc, old);
    ::DeleteObject(cell);
    ::DeleteDC(dc);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

}  // namespace
