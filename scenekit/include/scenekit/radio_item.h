// TRBImpl: a radio item with the library's radio bitmaps, shared by every radio item of the
// process like the check box's (loaded with the first item, freed with the last).
#pragma once

#include "hostlink/refcount.h"
#include "scenekit/radio_item_base.h"

class TRBImpl : public TRBImplBase {
  public:
    TRBImpl(TObjWindow* parent, const TRect& rect, int id, int initialState, TModule* module,
            TObjGroupBox* group);
    ~TRBImpl() override;

    // Prints the hint of the group the item belongs to.
    void EvMouseMove(uint modKeys, TPoint& point) override;

    static TSharedRefCounter refCount;
    static TBmp* checkedRB;
    static TBmp* uncheckedRB;
    static TBmp* selChkRB;
    static TBmp* selUnchkRB;
    static TBmp* grChkRB;
    static TBmp* grUnchkRB;

    static constexpr int bmpIdsStyled[4] = {27401, 27402, 27403, 27404};
    static constexpr int bmpIdsPlain[4] = {27411, 27412, 27413, 27414};

  private:
    TObjGroupBox* groupBox;
};
