// A drawing bench for axes, grids, curves, markers and charts: the shared fonts, program colours
// of known values, and a host with a buffered window on the headless screen whose buffer can
// be read back and compared pixel by pixel (client coordinates of the window).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hostlink/colour.h"
#include "metatext_test_env.h"
#include "obj_test_support.h"
#include "owl/dc.h"
#include "platform/gdi_access.h"
#include "scenekit/buf_window.h"

namespace graphtest {

// Rectangles and points for failure messages.
inline std::string Text(const TRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}
inline std::string Text(const TPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

inline constexpr TColor kBkg(250, 250, 240);
inline constexpr TColor kFrg(10, 10, 10);
inline constexpr TColor kBkGray(190, 190, 190);

// The program colours used by the graphics, set to the values above while it lives.
class TKnownColours {
  public:
    TKnownColours() : bkg(TColour::bkg), frg(TColour::frg), bkGray(TColour::bkGray) {
        TColour::bkg = kBkg;
        TColour::frg = kFrg;
        TColour::bkGray = kBkGray;
    }
    ~TKnownColours() {
        TColour::bkg = bkg;
        TColour::frg = frg;
        TColour::bkGray = bkGray;
    }
    TKnownColours(const TKnownColours&) = delete;
    TKnownColours& operator=(const TKnownColours&) = delete;

  private:
    TColor bkg, frg, bkGray;
};

class GraphBench : public ::testing::Test {
  protected:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    // The window fills the host; object coordinates start at origin.
    explicit GraphBench(const TPoint& origin = TPoint(0, 0)) {
        host = new objtest::TTestHost(100, TSize(kWidth + 20, kHeight + 20));
        window = new TBufWindow(host, 30, TRect(0, 0, kWidth, kHeight), origin);
    }

    // A host never opened is not owned by the frame.
    ~GraphBench() override {
        if (!opened) {
            delete host;
        }
    }

    // Creates the windows and sets up the tree (after the objects were made).
    void Open() {
        opened = true;
        fx.Open(host);
    }

    TColor Pixel(int x, int y) const {
        return TColor(platform::BitmapPixel(*window->GetBuffer(), x, y));
    }
    TColor Screen(int x, int y) const {
        return TColor(platform::harness::GetWindowPixel(window->GetHandle(), x, y));
    }
    std::vector<std::uint32_t> Pixels() const {
        const platform::BitmapView v = platform::BitmapPixels(*window->GetBuffer());
        return std::vector<std::uint32_t>(v.pixels.begin(), v.pixels.end());
    }

    // Fills the buffer with the background colour.
    void Clear() {
        TObj::TObjDCPtr dc(window);
        dc->FillRect(window->GetRect(), TBrush(kBkg));
    }

    // Runs draw in the DC of obj (origin at obj); returns the rectangles reported meanwhile.
    std::vector<TRect> Run(const TObj* obj, const std::function<void(TDC&)>& draw) {
        std::vector<TRect> reported;
        TObj::TObjDCPtr dc(obj);
        draw(*dc);
        for (int i = 0; i < window->GetUpdatedRectCount(); ++i) {
            reported.push_back(window->GetUpdatedRect(i));
        }
        return reported;
    }
    // Clear, then Show of the object alone.
    std::vector<TRect> Show(const TObj* obj) {
        Clear();
        return Run(obj, [obj](TDC& dc) { obj->Show(dc); });
    }

    // The box of the pixels in r that are not the background (of colour c when given).
    TRect Painted(const TRect& r) const {
        return PaintedWhere(r, [](TColor c) { return c != kBkg; });
    }
    TRect PaintedIn(const TRect& r, TColor colour) const {
        return PaintedWhere(r, [colour](TColor c) { return c == colour; });
    }
    int Count(const TRect& r, TColor colour) const {
        int n = 0;
        ForEach(r, [&](int, int, TColor c) { n += c == colour; });
        return n;
    }
    // Rows of '#' (not background) and '.' inside box.
    std::string Picture(const TRect& box) const {
        std::string rows;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                rows += Pixel(x, y) == kBkg ? '.' : '#';
            }
            rows += '\n';
        }
        return rows;
    }

    platform::harness::Session session;
    TMetaTextTestEnvironment environment;
    TKnownColours colours;
    objtest::THostFixture fx;
    objtest::TTestHost* host = nullptr;
    TBufWindow* window = nullptr;
    bool opened = false;

  private:
    void ForEach(const TRect& r, const std::function<void(int, int, TColor)>& f) const {
        for (int y = std::max(0, int(r.top)); y < std::min(kHeight, int(r.bottom)); ++y) {
            for (int x = std::max(0, int(r.left)); x < std::min(kWidth, int(r.right)); ++x) {
                f(x, y, Pixel(x, y));
            }
        }
    }
    TRect PaintedWhere(const TRect& r, const std::function<bool(TColor)>& pick) const {
        TRect box(0, 0, 0, 0);
        bool any = false;
        ForEach(r, [&](int x, int y, TColor c) {
            if (!pick(c)) {
                return;
            }
            const TRect p(x, y, x + 1, y + 1);
            box = any ? (box | p) : p;
            any = true;
        });
        return box;
    }
};

// Every rectangle of the list joined; an empty rectangle for none.
inline TRect Joined(const std::vector<TRect>& rects) {
    TRect r(0, 0, 0, 0);
    bool any = false;
    for (const TRect& q : rects) {
        r = any ? (r | q) : q;
        any = true;
    }
    return r;
}

}  // namespace graphtest
