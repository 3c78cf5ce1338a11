// Mending the mouse buttons SDL2 lost: releases sent when the real state shows them up, presses
// sent while SDL still holds a lost button.
#include "display/button_watch.h"

namespace platform::display {

namespace {

constexpr int kButtons = 3;

}  // namespace

bool ButtonWatch::Reported(int button, bool down) {
    if (button < 0 || button >= kButtons) {
        return true;
    }
    const unsigned bit = 1u << button;
    stale_ &= ~bit;  // whatever SDL reports now, its state and the real one agree again
    if (((sent_ & bit) != 0) == down) {
        return false;  // sent already in its place
    }
    sent_ ^= bit;
    return true;
}

std::vector<ButtonWatch::Change> ButtonWatch::Reconcile(unsigned held, bool overWindow) {
    std::vector<Change> changes;
    for (int b = 0; b < kButtons; ++b) {
        const unsigned bit = 1u << b;
        if ((sent_ & bit) && !(held & bit)) {
            sent_ &= ~bit;
            stale_ |= bit;
            changes.push_back(Change{b, false});
        } else if ((stale_ & bit) && (held & bit) && !(sent_ & bit) && overWindow) {
            sent_ |= bit;
            changes.push_back(Change{b, true});
        }
    }
    return changes;
}

}  // namespace platform::display
