// TPEStateMarker: the red mark of the working point on the I(U) graph, a show/hide control of
// its own ("marker").
#pragma once

#include "scenekit/auto_obj.h"
#include "scenekit/marker_state.h"

class TPEStateMarker : public TStateMarker, public TAutoObjBase {
  public:
    TPEStateMarker(TObj* parent, int id, const TPoint& ref);

    // Saves the background; draws only while shown.
    void Show(TDC& dc) const override;
};
