// One simulation window as simshot shows it: in a plain frame at the screen's top-left, active,
// with simshot's listener as its hint receiver and control-change listener. The user may close
// the frame (system menu, Alt+F4): that deletes the frame with the window, as for any frame that
// is not the program's main window, and the holder lets go of both.
#pragma once

#include <string>

#include "win/windows.h"

class TSimulationWindow;

namespace simshot {

class TShotListener;

class TShotSimulation {
  public:
    // Takes the window; throws what the platform throws when the frame cannot be created.
    TShotSimulation(TSimulationWindow* window, const std::string& title, TShotListener& listener);
    // Closes the frame unless it is gone.
    ~TShotSimulation();
    TShotSimulation(const TShotSimulation&) = delete;
    TShotSimulation& operator=(const TShotSimulation&) = delete;

    // The frame was deleted or its system window destroyed: the window must not be used.
    bool Closed() const;
    // Null once closed.
    TSimulationWindow* Window() const;
    HWND WindowHandle() const;
    HWND FrameHandle() const;

  private:
    class TFrame;

    TFrame* frame = nullptr;
    TSimulationWindow* window = nullptr;
    HWND frameHandle = nullptr;
    bool frameDeleted = false;
};

}  // namespace simshot
