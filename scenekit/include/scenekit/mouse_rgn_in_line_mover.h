// TInLineMover: allows the points of a segment; any point goes to the nearest point of it.
#pragma once

#include "scenekit/mouse_rgn.h"

class TInLineMover : public TMouseOperatingRgn::TPointConvertor {
  public:
    TInLineMover(const TPoint& _first, const TPoint& _second) : first(_first), second(_second) {}

    // The first end when the segment has length 0.
    TPoint GetNearestPoint(const TPoint& point) const override;

    const TPoint& GetFirstPoint() const { return first; }
    const TPoint& GetSecondPoint() const { return second; }
    void SetFirstPoint(const TPoint& p) { first = p; }
    void SetSecondPoint(const TPoint& p) { second = p; }

  private:
    TPoint first;
    TPoint second;
};
