// TControlBar: border and margins around the gadgets.
#include "owl/controlb.h"

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {
    Attr.Style |= WS_BORDER;
    Margins = TGadget::TMargins(TGadget::TMargins::Pixels, 4, 4, 2, 2);
}
