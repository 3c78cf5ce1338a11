// TRadioBtnSet: a framed group of radio items; the value is the index of the checked one. The
// item captions are the strings N + 2 ... of the parent's module.
#pragma once

#include "scenekit/group_box_with_items.h"

class TRadioBtnSet : public TGroupBoxWithItems {
  public:
    TRadioBtnSet(TObjWindow* parent, int id, const TRect& rect, int count, int selected,
                 int numOfCols, const int* colSizes = nullptr);
};
