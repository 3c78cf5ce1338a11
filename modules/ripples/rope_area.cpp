#include "rope_area.h"

#include "hostlink/bitmaps.h"
#include "hostlink/resource_readers.h"
#include "owl/module.h"
#include "ripples_ids.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/savers.h"

namespace {
constexpr int ropeStripHeight = 43;
constexpr int clearMargin = 3;
}  // namespace

TRopeArea::TRopeArea(TObj* parent, int id, const TRect& rect, int pulse)
    : TWaveArea(parent, id, rect, pulse), ropePen(TColor::LtMagenta, 2, PS_SOLID) {
    TModule* module = GetModule();
    sourcePicture.Set(MakeBitmap(module->GetInstance(), IDB_HAND, 0));
    const int h = rect.Height();
    sourceOrigin = TPoint(LoadInt(IDB_HAND, module), h / 2);
    hotSpot = LoadPoint(IDB_HAND, module);
    const int left = sourceOrigin.x - hotSpot.x;
    clearRect = TRect(left, clearMargin, left + sourcePicture.Width(), h - clearMargin);
    stripHeight = ropeStripHeight;
}

TRopeArea::~TRopeArea() = default;

void TRopeArea::ShowAtRest(TDC& dc) const {
    TPenSaver saver(dc);
    dc.SelectObject(ropePen);
    dc.MoveTo(sourceOrigin);
    dc.LineTo(sourceOrigin.x + visibleWidth - 1, sourceOrigin.y);
}

void TRopeArea::PaintStripBackground(TDC& dc) const {
    dc.FillRect(TRect(0, 0, stripLength, stripHeight), TBrush(TColor::White));
    dc.SelectObject(ropePen);
}

void TRopeArea::PaintStripColumn(TDC& dc, int i, double y) const {
    const int rest = stripHeight / 2;
    const int d = Round(scale * y);
    if (i == 0) {
        dc.MoveTo(0, rest);
    }
    dc.LineTo(i, rest + d);
    if (i == stripLength - 1) {
        // To the rest level past the right edge, and the wrap's segment at the left edge.
        dc.LineTo(stripLength, rest);
        dc.MoveTo(-1, rest + d);
        dc.LineTo(0, rest);
    }
}
