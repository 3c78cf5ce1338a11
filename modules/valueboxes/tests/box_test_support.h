// Support for the value box and marker tests: a headless session with the laboratory's fonts
// from a start directory of the test's own, fixed colours, a frame that holds a host built by
// the test, a memory canvas, and masks of what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hostlink/colour.h"
#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "owl/window.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"
#include "scenekit/output_box.h"
#include "scenekit/rect_rgn.h"
#include "platform/test_desktop.h"

namespace boxtest {

// Code page 1251 bytes of a UTF-8 literal.
inline std::string Cp(const char* utf8) {
    return platform::Utf8ToCp1251(utf8);
}

inline TModule* ProgramModule() {
    static TModule module("module_valueboxes_tests", GetModuleHandle(nullptr));
    return &module;
}

inline constexpr TColor kBkg{255, 255, 255};
inline constexpr TColor kFrg{0, 0, 0};
inline constexpr TColor kRed{255, 0, 0};
inline constexpr TColor kHidden{160, 160, 160};
inline constexpr TColor kDisabled{0, 0, 200};

// The session, the shared fonts from a start directory of its own, and the colours above.
class TEnv {
  public:
    TEnv() {
        environment = std::make_unique<TEnvironment>(start.Program().c_str());
        saved[0] = TColour::bkg;
        saved[1] = TColour::frg;
        saved[2] = TColour::red;
        saved[3] = TColour::hidden;
        saved[4] = TColour::disabledBox;
        TColour::bkg = kBkg;
        TColour::frg = kFrg;
        TColour::red = kRed;
        TColour::hidden = kHidden;
        TColour::disabledBox = kDisabled;
        platform::msgbox::Reset();
    }
    ~TEnv() {
        TColour::bkg = saved[0];
        TColour::frg = saved[1];
        TColour::red = saved[2];
        TColour::hidden = saved[3];
        TColour::disabledBox = saved[4];
        platform::msgbox::Reset();
        environment.reset();
    }
    TEnv(const TEnv&) = delete;
    TEnv& operator=(const TEnv&) = delete;

  private:
    platform::harness::Session session;
    lab_testing::LabStartDir start{"lab-valueboxes"};
    const std::filesystem::path& dir = start.Path();
    std::unique_ptr<TEnvironment> environment;
    TColor saved[5];
};

class TTestHost : public THostWindow {
  public:
    explicit TTestHost(int id = 100, TSize size = TSize(400, 300))
        : THostWindow(id, size, ProgramModule()) {}
};

// A borderless frame at the screen's top-left that owns the host.
class THostFrame {
  public:
    THostFrame() { frame = platform::harness::OpenTestFrame(600, 500); }
    ~THostFrame() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    THostFrame(const THostFrame&) = delete;
    THostFrame& operator=(const THostFrame&) = delete;

    void Open(THostWindow* host) {
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }

  private:
    std::unique_ptr<TWindow> frame;
};

// The smallest rectangle of pixels inside r for which ink(x, y) holds; empty when none does.
template <class Ink>
TRect InkBox(const TRect& r, Ink ink) {
    TRect box(r.right, r.bottom, r.left, r.top);
    bool any = false;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (ink(x, y)) {
                any = true;
                box.left = std::min<int>(box.left, x);
                box.top = std::min<int>(box.top, y);
                box.right = std::max<int>(box.right, x + 1);
                box.bottom = std::max<int>(box.bottom, y + 1);
            }
        }
    }
    return any ? box : TRect();
}

// A memory DC on a bitmap filled with a colour nothing of the tests draws in.
class TCanvas {
  public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 200;
    static constexpr TColor kPaper{1, 2, 3};

    TCanvas() {
        dc.SelectObject(bitmap);
        Clear();
    }
    void Clear() {
        dc.FillRect(TRect(0, 0, kWidth, kHeight), TBrush(kPaper));
        dc.SetBkMode(TRANSPARENT);
    }
    TColor At(int x, int y) const { return TColor(dc.GetPixel(x, y)); }
    bool Painted(int x, int y) const { return At(x, y) != kPaper; }
    // Everything drawn within r (the whole canvas by default).
    TRect Ink(const TRect& r = TRect(0, 0, kWidth, kHeight)) const {
        return InkBox(r, [this](int x, int y) { return Painted(x, y); });
    }
    // The ink of markup text drawn at p with the alignment, as a value box would draw it.
    TRect TextInk(const std::string& text, const TPoint& p, unsigned align) {
        Clear();
        TMetaTextEngine engine(text);
        engine.SetMetaTextFontsSet(TMetaTextEngine::fsText);
        engine.Draw(dc, p, align);
        const TRect ink = Ink();
        Clear();
        return ink;
    }

    TScreenDC screen;
    TBitmap bitmap{screen, kWidth, kHeight};
    TMemoryDC dc{screen};
};

// Rows of '#' where painted(x, y) holds and '.' elsewhere, over r: two drawings compare pixel
// for pixel, and a failure shows where they differ.
template <class Painted>
std::vector<std::string> Mask(const TRect& r, Painted painted) {
    std::vector<std::string> rows;
    for (int y = r.top; y < r.bottom; ++y) {
        std::string row;
        for (int x = r.left; x < r.right; ++x) {
            row += painted(x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The raiser of the events of the tests; draws nothing.
class TSource : public TRectRgn {
  public:
    TSource(TObj* parent, int id) : TRectRgn(parent, id, TRect(380, 280, 390, 290)) {}
    void Show(TDC&) const override {}
};

// One line of markup drawn by the engine alone at a point with an alignment.
struct TLine {
    std::string text;
    TPoint at;
    unsigned align;
};

// A host to which a test adds its boxes before opening it, the source of their events, and the
// boxes' fields on the screen against what the engine alone draws.
class TBoxFixture : public ::testing::Test {
  protected:
    static constexpr int kSourceId = 50;

    TBoxFixture() : owned(std::make_unique<TTestHost>()), host(owned.get()) {
        source = new TSource(host, kSourceId);
    }

    // Sets the host up on the screen; the frame owns it from now on.
    void Open() { frame.Open(owned.release()); }

    // The field inside the sunken frame, in the box's coordinates.
    static TRect Field(const TOutputBox* box) {
        return TRect(2, 2, box->Width() - 2, box->Height() - 2);
    }
    // The pixels of the box's field in colour c.
    static std::vector<std::string> Shown(const TOutputBox* box, TColor c = kFrg) {
        const HWND h = box->GetHandle();
        return Mask(Field(box), [h, c](int x, int y) {
            return TColor(platform::harness::GetWindowPixel(h, x, y)) == c;
        });
    }
    // The field of the box as the markup engine alone draws the lines (in TColour::frg).
    std::vector<std::string> Expected(const TOutputBox* box, const std::vector<TLine>& lines) {
        canvas.Clear();
        for (const TLine& line : lines) {
            TMetaTextEngine engine(line.text);
            engine.Draw(canvas.dc, line.at, line.align);
        }
        return Mask(Field(box), [this](int x, int y) { return canvas.At(x, y) == kFrg; });
    }
    static std::vector<std::string> Full(const TOutputBox* box) {
        return Mask(Field(box), [](int, int) { return true; });
    }
    static bool Blank(const std::vector<std::string>& mask) {
        for (const std::string& row : mask) {
            if (row.find('#') != std::string::npos) {
                return false;
            }
        }
        return true;
    }

    TEnv env;
    THostFrame frame;
    TCanvas canvas;
    std::unique_ptr<TTestHost> owned;
    TTestHost* host;
    TSource* source;
};

}  // namespace boxtest

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
