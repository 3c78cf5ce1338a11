// A headless screen for the ObjectWindows tests, and a plain top-level window to hang
// children on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl/owl.h"
#include "platform/harness.h"

namespace owltest {

class OwlTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::owl::SetMessageBoxHandler(nullptr); }

    platform::harness::Session session_;
};

// A visible popup at (x, y) of w x h: a top-level window without a frame, so that its client
// area is its window rectangle.
inline void MakeTopLevel(TWindowAttr& attr, int x, int y, int w, int h) {
    attr.Style = WS_POPUP | WS_VISIBLE;
    attr.X = x;
    attr.Y = y;
    attr.W = w;
    attr.H = h;
}

class TTopWindow : public TWindow {
  public:
    explicit TTopWindow(int x = 10, int y = 10, int w = 300, int h = 200)
        : TWindow(nullptr, nullptr) {
        MakeTopLevel(Attr, x, y, w, h);
    }
};

// A child at (x, y) of w x h in its parent's client area.
class TChildWindow : public TWindow {
  public:
    TChildWindow(TWindow* parent, int id, int x, int y, int w, int h) : TWindow(parent) {
        Attr.Id = id;
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
    }
};

}  // namespace owltest
