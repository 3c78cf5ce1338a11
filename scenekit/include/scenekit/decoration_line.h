// TLineDecoration: a straight line from its reference point to an end kept relative to it.
#pragma once

#include "scenekit/decoration_pen.h"

class TLineDecoration : public TPenDecorationBase {
  public:
    // begin and end in the parent's coordinates; the line's reference point is begin.
    TLineDecoration(TObj* parent, const TPoint& begin, const TPoint& end, TColor color, int width,
                    int style);

    // MoveTo (0, 0), LineTo end with the pen; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // The box of (0, 0) and end inflated by the pen width.
    TRect GetRoughRect() const override;

    // Relative to the reference point.
    const TPoint& GetEnd() const { return end; }
    void SetEnd(const TPoint& relative) { end = relative; }

    // TPoint payload: moves the reference point; the end moves with it.
    void RfSetBeginPoint(const TEvInfoBase* info);
    // TPoint payload in the parent's coordinates: the end moves there.
    void RfSetEndPoint(const TEvInfoBase* info);

  private:
    TPoint end;
};
