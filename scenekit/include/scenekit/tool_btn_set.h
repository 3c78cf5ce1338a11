// TToolBtnSet: a framed group of bitmap tool buttons of which one is pressed; the value is its
// index. The item bitmaps are the bitmaps N + 2 ... of the parent's module.
#pragma once

#include "scenekit/group_box_with_items.h"

class TToolBtnSet : public TGroupBoxWithItems {
  public:
    TToolBtnSet(TObjWindow* parent, int id, const TRect& rect, int count, int selected,
                int numOfCols, const int* colSizes = nullptr);
};
