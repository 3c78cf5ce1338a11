// TSimulationFrameBase: the base of the frame that holds a simulation window; the host
// program's frame derives from it and replaces the three operations.
#pragma once

#include "owl/framewin.h"

class TSimulationFrameBase : virtual public TFrameWindow {
  public:
    // For deriving frames that build the frame part themselves.
    TSimulationFrameBase() = default;
    // Builds the frame part too (when this class is the most derived one).
    TSimulationFrameBase(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                         bool shrinkToClient = false, TModule* module = nullptr);

    // When non-zero, makes the frame's window the active system window.
    virtual void Activate(int activate);
    // Whether the frame's window is the active system window.
    virtual bool IsActive() const;
    virtual bool IsOrdinaryFrame() const { return true; }
    ~TSimulationFrameBase() override;

    // Reserved for the deriving frame; null at construction.
    void* reserved = nullptr;
};
