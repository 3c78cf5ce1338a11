// The mouse buttons SDL2 reported, set against the pointer's real state. SDL can lose the release
// of a drag that ends outside the desktop window: it then takes the button for held, sends no
// release and swallows the next press of that button. The watch tells which releases and presses
// to send in their place, so that a captured window gets its button-up as on Windows.
#pragma once

#include <vector>

namespace platform::display {

// Button numbers: 0 left, 1 right, 2 middle; a mask has bit b for button b.
class ButtonWatch {
  public:
    struct Change {
        int button = 0;
        bool down = false;
        bool operator==(const Change&) const = default;
    };

    // SDL reported a press or a release: true when it is to be sent, false when it repeats what
    // was already sent in its place.
    bool Reported(int button, bool down);
    // The buttons really held and whether the pointer is over the desktop window: the changes
    // SDL missed, in button order. A release is sent wherever the pointer is; a press SDL
    // swallowed only over the window (a press elsewhere went to another window).
    std::vector<Change> Reconcile(unsigned held, bool overWindow);
    // Whether the real state is worth looking at: a button was sent as held, or SDL takes one for
    // held after losing its release.
    bool Watching() const { return (sent_ | stale_) != 0; }

  private:
    unsigned sent_ = 0;   // buttons sent as held
    unsigned stale_ = 0;  // buttons whose release SDL lost: it still takes them for held
};

}  // namespace platform::display
