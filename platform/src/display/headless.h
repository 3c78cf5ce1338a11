// The headless back end: no host window; input is injected and the screen is read back.
#pragma once

#include <condition_variable>
#include <mutex>

#include "display/backend.h"

namespace platform::display {

class HeadlessBackend : public Backend {
  public:
    void Present(const RECT& changed) override;
    // Follows a screen size changed through the drawing layer.
    void PumpEvents() override;
    void WaitForEvents(std::uint32_t timeoutMs) override;
    void Wake() override;
    void SetCursor(HCURSOR cursor) override;
    bool Headless() const override { return true; }

    HCURSOR Cursor() const;
    // How often Present was called and the union of the changed rectangles since the last Reset.
    int PresentCount() const;
    RECT PresentedArea() const;
    void ResetPresented();

  private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
    HCURSOR cursor_ = nullptr;
    int presents_ = 0;
    RECT presented_{0, 0, 0, 0};
};

// Whether UseSdl was called after the last UseHeadless.
bool SdlChosen();

// The headless back end in use, or null when another is installed.
HeadlessBackend* CurrentHeadless();

}  // namespace platform::display
