// A simulation window in a frame with popup panels on a headless screen, for the tests of the
// simulation window, the frame base and the panels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostlink/popup_sw_child.h"
#include "hostlink/simulation_frame_base.h"
#include "hostlink/simulation_window.h"
#include "platform/harness.h"

namespace simtest {

namespace h = platform::harness;

// Records its activations ("<tag>1", "<tag>0") into a shared log.
class TTestSimWindow : public TSimulationWindow {
  public:
    explicit TTestSimWindow(std::vector<std::string>* log = nullptr, std::string tag = "w",
                            TSize size = TSize(200, 150))
        : log(log), tag(std::move(tag)), size(size) {
        Attr.X = 0;
        Attr.Y = 0;
        Attr.W = size.cx;
        Attr.H = size.cy;
    }

    void DoStep(int step) override { steps.push_back(step); }
    TSize Size() const override { return size; }
    int GetProperties() const override { return 4; }
    void OnActivate(int isActive) override {
        if (log) {
            log->push_back(tag + std::to_string(isActive));
        }
    }
    void OnRun(int running) override { runs.push_back(running); }

    std::vector<std::string>* log;
    std::string tag;
    TSize size;
    std::vector<int> steps;
    std::vector<int> runs;
};

// A captioned popup panel of w x h owned by its simulation window.
class TTestPanel : public TPopupSWChild {
  public:
    TTestPanel(TSimulationWindow* window, const TPoint& offset, TSize size = TSize(80, 60))
        : TPopupSWChild(window, offset) {
        TWindow::Init(window, "", nullptr);
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
        Attr.W = size.cx;
        Attr.H = size.cy;
    }

    TPoint ScreenTopLeft() const { return GetWindowRect().TopLeft(); }
};

// A top-level frame that records the frame operations the panels and the window call.
class TTestFrame : public TSimulationFrameBase {
  public:
    explicit TTestFrame(TWindow* client, bool ordinary = true)
        : TSimulationFrameBase(nullptr, "Frame", client), ordinary(ordinary) {
        Attr.X = 100;
        Attr.Y = 80;
        Attr.W = 260;
        Attr.H = 220;
    }

    void Activate(int activate) override {
        activations.push_back(activate);
        TSimulationFrameBase::Activate(activate);
    }
    bool IsOrdinaryFrame() const override { return ordinary; }

    bool ordinary;
    std::vector<int> activations;
};

class SimulationTest : public ::testing::Test {
  protected:
    // A window in a new frame (set as the window's frame before creation).
    TTestSimWindow* MakeWindowInFrame(bool ordinaryFrame = true) {
        window = new TTestSimWindow(&log);
        frame = std::make_unique<TTestFrame>(window, ordinaryFrame);
        window->frame = frame.get();
        return window;
    }
    TTestPanel* AddPanel(const TPoint& offset, TSize size = TSize(80, 60)) {
        return new TTestPanel(window, offset, size);
    }
    void CreateFrame() {
        ASSERT_TRUE(frame->Create());
        h::PumpUntilIdle();
    }
    TPoint WindowTopLeft() const { return window->GetWindowRect().TopLeft(); }

    // The application's loop: the accelerators of the windows from the message's window up
    // the parent (and owner) chain first.
    static void PumpWithAccelerators() {
        MSG m;
        for (int guard = 0; guard < 10000 && ::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
            bool translated = false;
            for (HWND w = m.hwnd; w && !translated; w = ::GetParent(w)) {
                if (TWindow* object = TWindow::GetWindowPtr(w)) {
                    translated = object->PreProcessMsg(m);
                }
            }
            if (!translated) {
                ::TranslateMessage(&m);
                ::DispatchMessage(&m);
            }
        }
    }
    static void Chord(const std::vector<UINT>& modifiers, UINT vk) {
        for (UINT k : modifiers) {
            h::KeyDown(k);
        }
        h::KeyPress(vk);
        for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
            h::KeyUp(*it);
        }
        PumpWithAccelerators();
    }

    h::Session session;
    std::vector<std::string> log;
    std::unique_ptr<TTestFrame> frame;
    TTestSimWindow* window = nullptr;  // owned by the frame
};

}  // namespace simtest
