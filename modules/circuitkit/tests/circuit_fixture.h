// The circuit constructor in this test program: a headless session with the laboratory's fonts
// from a start directory of the test's own, the host in a frame at the screen's top-left, and
// real mouse clicks on the grid, the palette and the buttons.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "circuitkit_ids.h"
#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "platform/test_desktop.h"
#include "re_area.h"
#include "re_grid.h"
#include "re_host.h"
#include "scenekit/floating_band.h"

class TCircuitFixture : public ::testing::Test {
  public:
    TCircuitFixture() {
        environment = std::make_unique<TEnvironment>(start.Program().c_str());
        platform::msgbox::Reset();
        frame = platform::harness::OpenTestFrame(600, 500);
        host = new TReHost();
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        area = host->GetArea();
    }
    ~TCircuitFixture() override {
        frame.reset();
        platform::harness::PumpUntilIdle();
        platform::msgbox::Reset();
        environment.reset();
    }

    void Step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            host->DoStep(1);
            platform::harness::PumpUntilIdle();
        }
    }
    // A click of the mouse on the centre of cell (i, j) of the grid.
    void ClickCell(int i, int j) {
        const TPoint c = TReGrid::Centre(i, j);
        platform::harness::Click(area->GetHandle(), POINT{c.x, c.y});
        platform::harness::PumpUntilIdle();
    }
    // A click on the palette's item of the tool.
    void ChooseTool(int tool) {
        platform::harness::Click(host->GetDlgItem(ID_PALETTE + 2 + tool), POINT{6, 6});
        platform::harness::PumpUntilIdle();
    }
    void Put(int tool, int i, int j) {
        ChooseTool(tool);
        ClickCell(i, j);
    }
    void Press(int buttonId) {
        platform::harness::Click(host->GetDlgItem(buttonId), POINT{20, 12});
        platform::harness::PumpUntilIdle();
    }
    TFloatingBand* Band(int id) const {
        return dynamic_cast<TFloatingBand*>(host->ChildWithId(id));
    }
    bool Visible(int id) const { return ::IsWindowVisible(host->GetDlgItem(id)); }
    // Dark pixels of the grid window in [left, right) x [top, bottom).
    int DarkPixels(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const COLORREF c = platform::harness::GetWindowPixel(area->GetHandle(), x, y);
                n += GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96;
            }
        }
        return n;
    }

    platform::harness::Session session;
    lab_testing::LabStartDir start{"circuitkit-test"};
    std::unique_ptr<TEnvironment> environment;
    std::unique_ptr<TWindow> frame;
    TReHost* host = nullptr;
    TReArea* area = nullptr;
};
