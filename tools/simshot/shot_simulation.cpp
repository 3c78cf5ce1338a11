/*
 * Hosts a simulation window in a frame, routes its hints and control changes to a listener, and
 * tells whether it is still there. The frame can be deleted before its holder, so its destructor
 * raises a flag in the holder, and the accessors check Closed before they use what they stored.
 */
#include "shot_simulation.h"

#include <memory>

#include "hostlink/simulation_frame_base.h"
#include "hostlink/simulation_window.h"
#include "shot_listener.h"

namespace simshot {

// Tells its holder when it is deleted.
class TShotSimulation::TFrame : public TSimulationFrameBase {
  public:
    TFrame(const std::string& title, TSimulationWindow* window, bool& deleted)
        : TSimulationFrameBase(nullptr, title.c_str(), window, true), deleted(deleted) {}
    ~TFrame() override { deleted = true; }

  private:
    bool& deleted;
};

TShotSimulation::TShotSimulation(TSimulationWindow* window, const std::string& title,
                                 TShotListener& listener)
    : window(window) {
    // The frame owns the window from here on.
    auto owned = std::make_unique<TFrame>(title, window, frameDeleted);
    owned->Attr.X = 0;
    owned->Attr.Y = 0;
    // Connected before Create, so that calls made during creation already reach the listener.
    window->hintReceiver = &listener;
    window->controlChangeListener = &listener;
    window->frame = owned.get();
    owned->Create();
    // Until this release, an exception would delete the frame; from here the destructor does so,
    // unless the flag is set.
    frame = owned.release();
    frameHandle = frame->GetHandle();
    frame->Activate(1);
    window->Activate();
}

TShotSimulation::~TShotSimulation() {
    if (!frameDeleted) {
        delete frame;
    }
}

// The flag covers a deleted frame object, IsWindow a window destroyed while the object remains.
// The saved handle is used because frame may no longer point to anything.
bool TShotSimulation::Closed() const {
    return frameDeleted || !::IsWindow(frameHandle);
}

TSimulationWindow* TShotSimulation::Window() const {
    return Closed() ? nullptr : window;
}

HWND TShotSimulation::WindowHandle() const {
    return Closed() ? nullptr : window->GetHandle();
}

HWND TShotSimulation::FrameHandle() const {
    return Closed() ? nullptr : frameHandle;
}

}  // namespace simshot
