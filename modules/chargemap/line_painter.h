// TLinePainter: where the line tracers of the field view put what they draw. The view paints on
// its DC; tests and benchmarks count or collect.
#pragma once

#include "owl/geometry.h"

class TDC;

class TLinePainter {
  public:
    virtual ~TLinePainter() = default;
    // A segment from a to b (b excluded, as LineTo).
    virtual void Segment(const TPoint& a, const TPoint& b) = 0;
    // An arrow head at to, pointing away from from, of the given size.
    virtual void Pointer(const TPoint& from, const TPoint& to, int size) = 0;
    // A full ellipse in the box, started and ended at start.
    virtual void Ellipse(const TRect& box, const TPoint& start) = 0;
};

// Paints on a DC with its current pen.
class TDCLinePainter : public TLinePainter {
  public:
    explicit TDCLinePainter(TDC& dc) : dc(dc) {}
    void Segment(const TPoint& a, const TPoint& b) override;
    void Pointer(const TPoint& from, const TPoint& to, int size) override;
    void Ellipse(const TRect& box, const TPoint& start) override;

  private:
    TDC& dc;
};
