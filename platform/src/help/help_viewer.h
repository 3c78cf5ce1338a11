// The help window: one top-level window of the process that shows one page (a topic of a help
// file, or a message saying why there is none) and scrolls it when it is longer than the window.
#pragma once

#include <string>
#include <vector>

#include "win/windows.h"

namespace platform::help {

struct Page {
    std::string caption;  // the window's caption, code page 1251
    std::string title;
    std::vector<std::string> paragraphs;
    bool message = false;  // a missing file or topic, not a topic
};

// Shows the page, creating the window when there is none, and brings the window to the top.
HWND ShowPage(const Page& page);
// Destroys the window (if any).
void CloseViewer();
// The window, or null when it is closed.
HWND ViewerWindow();
// What the window shows (meaningful while it exists).
const Page& ShownPage();

// Vertical scrolling of the page, in pixels: the position and its largest value (0 when the
// page fits).
struct ScrollInfo {
    int pos = 0;
    int max = 0;
};
ScrollInfo PageScroll();

}  // namespace platform::help
