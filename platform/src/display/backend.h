// The display back end behind the one screen: it shows the screen bitmap, turns the host's input
// into the windowing layer's input calls, shows cursors and lets the message loop sleep.
#pragma once

#include <cstdint>
#include <memory>

#include "win/windef.h"

namespace platform::display {

class Backend {
  public:
    virtual ~Backend() = default;
    // Shows the changed part of the screen (surface coordinates).
    virtual void Present(const RECT& changed) = 0;
    // Feeds pending host events to the windowing layer's input functions; never blocks.
    virtual void PumpEvents() = 0;
    // Sleeps until a host event arrives, a posted message wakes the queue (Wake), or timeoutMs
    // milliseconds of the platform clock pass; then pumps what arrived.
    virtual void WaitForEvents(std::uint32_t timeoutMs) = 0;
    // Wakes a WaitForEvents from any thread.
    virtual void Wake() = 0;
    // Shows a cursor (null hides it).
    virtual void SetCursor(HCURSOR cursor) = 0;
    virtual bool Headless() const = 0;
};

// The back end in use: the headless one unless a program chose another.
Backend& Current();
void Install(std::unique_ptr<Backend> backend);

}  // namespace platform::display
