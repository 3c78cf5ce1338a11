#include "piston_area.h"

#include "hostlink/bitmaps.h"
#include "hostlink/resource_readers.h"
#include "owl/module.h"
#include "ripples_ids.h"
#include "scenekit/savers.h"

namespace {
constexpr int pistonStripHeight = 49;
constexpr int clearMargin = 20;
// Half the height of the rod's hole in the end mark.
constexpr int holeHalf = 4;
}  // namespace

TPistonArea::TPistonArea(TObj* parent, int id, const TRect& rect, int pulse)
    : TWaveArea(parent, id, rect, pulse) {
    TModule* module = GetModule();
    sourcePicture.Set(MakeBitmap(module->GetInstance(), IDB_GASPISTON, 0));
    sourceOrigin = TPoint(LoadInt(IDB_GASPISTON, module), rect.Height() / 2);
    hotSpot = LoadPoint(IDB_GASPISTON, module);
    const int x = sourceOrigin.x - hotSpot.x;
    clearRect = TRect(x - clearMargin, sourceOrigin.y - hotSpot.y, x + clearMargin,
                      sourceOrigin.y + hotSpot.y);
    stripHeight = pistonStripHeight;
}

TPistonArea::~TPistonArea() = default;

void TPistonArea::ShowWall(TDC& dc, int dy) const {
    const TPen black(TColor::Black, 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(black);
    dc.MoveTo(sourceOrigin.x - guideOffset, sourceOrigin.y + dy);
    dc.LineTo(rect.Width() - 2, sourceOrigin.y + dy);
}

void TPistonArea::ShowFixedParts(TDC& dc) const {
    ShowWall(dc, stripHeight / 2 + 1);
}

void TPistonArea::ShowFrameParts(TDC& dc) const {
    const TPen black(TColor::Black, 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(black);
    const int x = sourceOrigin.x - guideOffset;
    dc.MoveTo(x, sourceOrigin.y - stripHeight / 2 - 1);
    dc.LineTo(x, sourceOrigin.y + stripHeight / 2 + 1);
    dc.FillRect(TRect(x - 1, sourceOrigin.y - holeHalf, x + 2, sourceOrigin.y + holeHalf + 1),
                TBrush(TColor::Black));
}
