// The wave simulations opened in a frame of a headless screen, with the module's classes at
// hand: stepping, mouse input, hints, and the pixels of a window's client area.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buf_wave_area.h"
#include "hostlink/hint_receiver.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "wave_area.h"

namespace ripples_testing {

class THintLog : public THintReceiver {
  public:
    void PrintHint(const char* text) override { hints.emplace_back(text ? text : ""); }
    void ActivateExtendedHint(int, TSimulationWindow*) override {}

    std::vector<std::string> hints;
};

// Client pixels of a window as 0xRRGGBB.
inline unsigned Pixel(const TWindow* w, int x, int y) {
    const COLORREF c = platform::harness::GetWindowPixel(w->GetHandle(), x, y);
    return (unsigned(GetRValue(c)) << 16) | (unsigned(GetGValue(c)) << 8) | GetBValue(c);
}

// The rows of column x of a window's client area in [top, bottom) that have the colour.
inline std::vector<int> RowsOf(const TWindow* w, int x, int top, int bottom, unsigned colour) {
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y) {
        if (Pixel(w, x, y) == colour) {
            rows.push_back(y);
        }
    }
    return rows;
}

// The client area of a window, row by row.
inline std::vector<unsigned> Pixels(const TWindow* w) {
    RECT r;
    ::GetClientRect(w->GetHandle(), &r);
    std::vector<unsigned> pixels;
    for (int y = 0; y < r.bottom; ++y) {
        for (int x = 0; x < r.right; ++x) {
            pixels.push_back(Pixel(w, x, y));
        }
    }
    return pixels;
}

template <class T>
void Raise(void (TWaveArea::*response)(const TEvInfoBase*), TWaveArea* area, T value) {
    (area->*response)(&static_cast<const TEvInfoBase&>(TEvInfo<T>(&value)));
}

class TRipplesTest : public ::testing::Test {
  protected:
    // Creates the host's window in the frame; the frame owns it.
    template <class THost>
    THost* Open() {
        auto* h = new THost();
        h->hintReceiver = &hintLog;
        h->SetParent(frame.get());
        h->Create();
        platform::harness::PumpUntilIdle();
        host = h;
        return h;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::PumpUntilIdle();
        }
    }
    TObj* Find(int id) const { return host->GetObjWithId(id); }
    // The child window with the id, searched through the whole window tree.
    TObjWindowBase* ChildWindow(int id) const { return FindWindow(host, id); }
    template <class T>
    T* Control(int id) const {
        return dynamic_cast<T*>(ChildWindow(id));
    }
    TWaveArea* Area(int id) const { return dynamic_cast<TWaveArea*>(Find(id)); }
    // The buffer window that holds the area.
    TBufWaveArea* Window(int areaId) const { return Area(areaId)->GetBufferWindow(); }
    // A click at a point of the host's client area.
    void Click(int x, int y) {
        platform::harness::Click(host->GetHandle(), POINT{x, y});
        platform::harness::PumpUntilIdle();
    }
    void MoveTo(int x, int y) {
        platform::harness::MouseMove(host->GetHandle(), POINT{x, y});
        platform::harness::PumpUntilIdle();
    }

    static TObjWindowBase* FindWindow(const TObjWindowBase* w, int id) {
        for (TObjWindowBase* child : w->GetChildWindows()) {
            if (child->GetId() == id) {
                return child;
            }
            if (TObjWindowBase* found = FindWindow(child, id)) {
                return found;
            }
        }
        return nullptr;
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame = platform::harness::OpenTestFrame(640, 480);
    THintLog hintLog;
    THostWindow* host = nullptr;
};

}  // namespace ripples_testing
