#include "water_area.h"

#include "hostlink/bitmaps.h"
#include "owl/module.h"
#include "ripples_ids.h"
#include "scenekit/draw_helpers.h"

TWaterArea::TWaterArea(TObj* parent, int id, const TRect& rect, int pulse)
    : TPistonArea(parent, id, rect, pulse), waterPen(TColor::LtBlue, 1, PS_SOLID) {
    sourcePicture.Set(MakeBitmap(GetModule()->GetInstance(), IDB_WATERPADDLE, 0));
}

TWaterArea::~TWaterArea() = default;

void TWaterArea::ShowAtRest(TDC& dc) const {
    dc.FillRect(TRect(sourceOrigin, TSize(visibleWidth, stripHeight / 2 + 1)),
                TBrush(TColor::LtBlue));
}

void TWaterArea::PaintStripBackground(TDC& dc) const {
    dc.FillRect(TRect(0, 0, stripLength, stripHeight), TBrush(TColor::White));
    dc.SelectObject(waterPen);
}

void TWaterArea::PaintStripColumn(TDC& dc, int i, double y) const {
    dc.MoveTo(i, stripHeight / 2 + Round(scale * 0.5 * y));
    dc.LineTo(i, stripHeight);
}
