#include "line_painter.h"

#include "owl/dc.h"
#include "scenekit/draw_helpers.h"

void TDCLinePainter::Segment(const TPoint& a, const TPoint& b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

void TDCLinePainter::Pointer(const TPoint& from, const TPoint& to, int size) {
    DrawPointer(dc, from, to, size);
}

void TDCLinePainter::Ellipse(const TRect& box, const TPoint& start) {
    dc.Arc(box, start, start);
}
