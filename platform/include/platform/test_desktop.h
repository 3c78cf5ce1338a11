// Desktops for tests: a borderless frame or an MDI frame at the screen's top-left.
#pragma once

#include <memory>

#include "owl/mdi.h"
#include "owl/window.h"
#include "owl/resid.h"
#include "platform/harness.h"

namespace platform::harness {

// A visible borderless popup that clips its children, for windows under test to live in.
inline std::unique_ptr<TWindow> OpenTestFrame(int width, int height) {
    auto frame = std::make_unique<TWindow>(nullptr, "frame");
    frame->Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    frame->Attr.X = 0;
    frame->Attr.Y = 0;
    frame->Attr.W = width;
    frame->Attr.H = height;
    frame->Create();
    return frame;
}

// An MDI frame with the given client, created, shown and pumped until idle.
inline std::unique_ptr<TMDIFrame> OpenTestDesktop(const char* title, TResId menu,
                                                  TMDIClient& client, int width, int height) {
    auto desk = std::make_unique<TMDIFrame>(title, menu, client);
    desk->Attr.X = 0;
    desk->Attr.Y = 0;
    desk->Attr.W = width;
    desk->Attr.H = height;
    desk->Create();
    desk->Show(SW_SHOWNORMAL);
    PumpUntilIdle();
    return desk;
}

}  // namespace platform::harness
