// Scroll bars: the geometry and drawing of a bar, the modal loop of a press on it, and the
// state of the scroll bars of windows (SB_HORZ, SB_VERT) and of SCROLLBAR controls (SB_CTL).
#pragma once

#include <functional>

#include "win/windows.h"

namespace platform::controls {

struct ScrollState {
    int min = 0;
    int max = 100;
    int pos = 0;
    bool enabled = true;
};

enum ScrollPart { kNoPart = 0, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

struct ScrollParts {
    RECT lineUp{}, lineDown{}, track{}, thumb{};
    bool hasThumb = false;
};

// Parts of a bar occupying `bar`; `thumbPos` overrides the thumb's position (a drag).
ScrollParts ScrollLayout(const RECT& bar, bool vertical, const ScrollState& s, int thumbPos);
ScrollPart ScrollHit(const ScrollParts& parts, POINT pt, bool vertical);
// The position a thumb dragged to `pt` stands for.
int ScrollPosAt(const RECT& bar, bool vertical, const ScrollState& s, POINT pt, POINT grab);
void DrawScrollBar(HDC dc, const RECT& bar, bool vertical, const ScrollState& s, ScrollPart pressed,
                   int thumbPos);

// The scroll bar state of a window's own bar (SB_HORZ, SB_VERT) or of a SCROLLBAR control
// (SB_CTL); null when there is none and `make` is false.
ScrollState* ScrollStateOf(HWND hwnd, int bar, bool make);
// Forgets the window's own bars (when it is destroyed).
void DropWindowScrollState(HWND hwnd);

// A press on a bar. The bar's rectangle is given in the coordinates the captured mouse messages
// of `hwnd` are converted into by `toBar`. Sends `msg` (WM_VSCROLL or WM_HSCROLL) with
// MAKEWPARAM(code, pos) and `control` as lParam to `target`, repeats line and page codes
// while held, and ends with SB_ENDSCROLL when the button is released.
struct ScrollTrack {
    HWND hwnd = nullptr;
    RECT bar{};
    bool vertical = true;
    HWND target = nullptr;
    UINT msg = WM_VSCROLL;
    HWND control = nullptr;
    std::function<POINT(POINT client)> toBar;
    std::function<ScrollState()> state;
    std::function<void(ScrollPart pressed, int thumbPos)> draw;
};
void TrackScrollBar(const ScrollTrack& t, POINT start);

}  // namespace platform::controls
