// The decorated frame's button bar.
#include "ww_control_bar.h"

// Builds a horizontal bar without a border, taking its position and width from rect.
TWWControlBar::TWWControlBar(TWindow* parent, const TRect& rect)
    : TControlBar(parent, Horizontal, new TGadgetWindowFont(10)) {
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.Style &= ~DWORD(WS_BORDER);
}
