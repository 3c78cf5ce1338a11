// TPistonArea: a medium in a channel driven by a piston at its left end (gas and water): the
// piston moves along the medium and carries the medium's left end with it; the lower wall and
// the fixed end mark of the piston's guide are the piston's.
#pragma once

#include "wave_area.h"

class TPistonArea : public TWaveArea {
  public:
    TPistonArea(TObj* parent, int id, const TRect& rect, int pulse);
    ~TPistonArea() override;

    // A positive displacement moves the piston to the left.
    TPoint SourceOffset(int a) const override { return TPoint(a, 0); }
    // The lower wall.
    void ShowFixedParts(TDC& dc) const override;
    // The end mark of the guide the piston's rod runs through.
    void ShowFrameParts(TDC& dc) const override;

  protected:
    // The wall at the level dy below (positive) or above the source origin.
    void ShowWall(TDC& dc, int dy) const;
    // How far left of the source origin the guide's end mark stands.
    static constexpr int guideOffset = 35;
};
