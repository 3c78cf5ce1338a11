// A drawing bench for decorations and arrows: a host with a buffered window on the headless
// screen, and one object drawn at a time on a white buffer, with the pixels it changed and the
// rectangles it reported (both in the window's client coordinates).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "obj_test_support.h"
#include "owl/dc.h"
#include "platform/gdi_access.h"
#include "scenekit/buf_window.h"

namespace decotest {

inline constexpr TColor kWhite(255, 255, 255);

// What one Show changed.
struct TDrawn {
    std::vector<TRect> reported;  // the window's updated rectangles
    TRect changed;                // bounding box of the changed pixels; null when none
    int changedCount = 0;
};

class TCanvas {
  public:
    // The window at (0, 0) of the host, 200 x 150, object coordinates starting at origin.
    explicit TCanvas(const TPoint& origin = TPoint(0, 0)) {
        host = new objtest::TTestHost(100, TSize(300, 200));
        window = new TBufWindow(host, 30, TRect(0, 0, 200, 150), origin);
        window->SetBkColor(kWhite);
    }

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    // A host never opened has no frame to own it.
    ~TCanvas() {
        if (host && !host->GetParent()) {
            delete host;
        }
    }

    // Creates the windows and sets up the tree (after the objects were made).
    void Open() { fx.Open(host); }

    // The buffer's pixels, rows top first.
    std::vector<std::uint32_t> Pixels() const {
        const platform::BitmapView v = platform::BitmapPixels(*window->GetBuffer());
        return std::vector<std::uint32_t>(v.pixels.begin(), v.pixels.end());
    }
    TColor Pixel(int x, int y) const {
        return TColor(platform::BitmapPixel(*window->GetBuffer(), x, y));
    }

    // Fills the buffer white.
    void Clear() {
        TObj::TObjDCPtr dc(window);
        dc->FillRect(window->GetRect(), TBrush(kWhite));
    }

    // Runs draw with the DC of obj open (origin at obj) and compares the buffer.
    template <class F>
    TDrawn Run(const TObj* obj, F draw) {
        const std::vector<std::uint32_t> before = Pixels();
        TDrawn out;
        {
            TObj::TObjDCPtr dc(obj);
            draw(*dc);
            for (int i = 0; i < window->GetUpdatedRectCount(); ++i) {
                out.reported.push_back(window->GetUpdatedRect(i));
            }
        }
        const std::vector<std::uint32_t> after = Pixels();
        const int w = window->Width();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                const int x = int(i % std::size_t(w));
                const int y = int(i / std::size_t(w));
                out.changed |= TRect(x, y, x + 1, y + 1);
                ++out.changedCount;
            }
        }
        return out;
    }
    // Clear, then Show of the object alone.
    TDrawn Show(const TObj* obj) {
        Clear();
        return Run(obj, [obj](TDC& dc) { obj->Show(dc); });
    }

    // The changed pixels of the last Run as rows of '#' (changed) and '.' inside box.
    std::string Picture(const TRect& box) const {
        std::string rows;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                rows += Pixel(x, y) == kWhite ? '.' : '#';
            }
            rows += '\n';
        }
        return rows;
    }

    objtest::THostFixture fx;
    objtest::TTestHost* host = nullptr;
    TBufWindow* window = nullptr;
};

// Every rectangle of the list joined.
inline TRect Joined(const std::vector<TRect>& rects) {
    TRect r;
    for (const TRect& q : rects) {
        r |= q;
    }
    return r;
}

}  // namespace decotest
