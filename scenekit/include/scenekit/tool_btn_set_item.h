// TBmpRBImpl: an item of a tool button set: a radio item drawn as a bitmap button (bitmap of the
// item's id in the module, and its grey copy) that stays pressed while checked.
#pragma once

#include "scenekit/radio_item_base.h"

class TBmpRBImpl : public TRBImplBase {
  public:
    TBmpRBImpl(TObjWindow* parent, const TRect& rect, int id, int initialState, TModule* module,
               TObjGroupBox* group);
    ~TBmpRBImpl() override;

    void DrawItem(DRAWITEMSTRUCT& drawInfo) override;
    // Focus frame of the last drawing.
    const TRect& GetFocusRect() const { return focusRect; }

  private:
    TRect focusRect;
};
