// Shared pieces of the gadget, decorated-frame and floating-frame tests: a decorated frame that
// records its commands, a status bar that records every hint it is given, and input helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl/buttonga.h"
#include "owl/controlb.h"
#include "owl/decframe.h"
#include "owl/statusba.h"
#include "owl_fixture.h"
#include "platform/harness.h"

namespace gadgettest {

namespace h = platform::harness;

// String resources of the test program used as hints (ids equal to the commands).
inline constexpr int kCmHello = 1;       // "Hello"
inline constexpr int kCmCyrillic = 2;    // "Привет, мир"
inline constexpr int kCmSeventeen = 17;  // "Seventeen"
inline constexpr int kCmQuotes = 18;     // "say ""hi"""
inline constexpr int kCmNoString = 99;   // no string, no handler
inline constexpr int kGlyph = 11;        // a 3 x 2 colour bitmap

// A status bar that keeps every hint it was given (null as "<none>").
class TRecordingStatusBar : public TStatusBar {
  public:
    explicit TRecordingStatusBar(TWindow* parent) : TStatusBar(parent) {}
    void SetHintText(const char* text) override {
        Hints.push_back(text ? text : "<none>");
        TStatusBar::SetHintText(text);
    }
    std::vector<std::string> Hints;
};

// A decorated frame (menu tracking on) with a plain client, which records the commands it gets:
// kCmHello, kCmCyrillic and kCmSeventeen have handlers; kCmSeventeen also an enabler.
class TCommandFrame : public TDecoratedFrame {
  public:
    explicit TCommandFrame(int x = 50, int y = 40, int w = 400, int h = 300)
        : TDecoratedFrame(nullptr, "Frame", new TWindow(nullptr, nullptr), true) {
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
    }

    std::vector<int> Commands;
    bool SeventeenEnabled = true;
    int SeventeenCheck = -1;

    void CmAny(WPARAM id) { Commands.push_back(int(id)); }
    void CeSeventeen(TCommandEnabler& ce) {
        ce.Enable(SeventeenEnabled);
        if (SeventeenCheck >= 0) {
            ce.SetCheck(SeventeenCheck);
        }
    }

    DECLARE_RESPONSE_TABLE(TCommandFrame);
};

inline TPoint Center(const TGadget& g) {
    const TRect& b = g.GetBounds();
    return TPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

inline COLORREF Sys(int index) {
    return ::GetSysColor(index);
}

// The colour of the pixel of the window's client area, read back from the screen.
inline COLORREF At(const TWindow& w, int x, int y) {
    return h::GetWindowPixel(w.GetHandle(), x, y);
}

}  // namespace gadgettest
