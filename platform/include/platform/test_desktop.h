// A desktop for tests: an MDI frame at the screen's top-left with the given client, created,
// shown and pumped until idle.
#pragma once

#include <memory>

#include "owl/mdi.h"
#include "owl/resid.h"
#include "platform/harness.h"

namespace platform::harness {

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
