// TControlBar: a bordered gadget window of buttons and separators, placed at the top of a
// decorated frame (a tool bar).
#pragma once

#include "owl/gadgetwi.h"

class TControlBar : public TGadgetWindow {
  public:
    TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                TFont* font = nullptr, TModule* module = nullptr);
};
