// TRgnDecoration: a region that only draws. It takes its parent's id, contains no point, covers
// nothing and takes no part in the hint search (nor do its children).
#pragma once

#include "scenekit/rgn.h"

class TRgnDecoration : public TRgn {
  public:
    TRgnDecoration(TObj* parent, const TPoint& refPoint);

    void Help(const TPoint& point) const override;
    bool Contains(const TPoint& point) const override;
    TRect GetRoughRect() const override;
};
