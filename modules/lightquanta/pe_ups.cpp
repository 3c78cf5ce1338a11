#include "pe_ups.h"

#include "hostlink/resource_readers.h"
#include "lightquanta_ids.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "pe_area.h"
#include "scenekit/pnc_rect.h"
#include "scenekit/savers.h"

TPEUPS::TPEUPS(TPEArea* area)
    : TRectRgn(area, ID_UPS, LoadRect(IDR_UPS, area->GetModule())), area(area) {
    new TRectPNC(this, ID_UPSCLICK, TPoint(0, 0), rect);
}

void TPEUPS::Show(TDC& dc) const {
    dc.FillRect(rect, TBrush(TColor(255, 255, 255)));
    const TPen pen(TColor(0, 0, 0), 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    const int m = rect.Height() / 2;
    const int last = rect.Width() - 1;
    // The long plate, and the short thick one three columns wide.
    const int longX = area->GetPolarity() > 0 ? 0 : last;
    const int shortX = area->GetPolarity() > 0 ? last - 2 : 0;
    dc.MoveTo(longX, m - 7);
    dc.LineTo(longX, m + 8);
    for (int x = shortX; x < shortX + 3; ++x) {
        dc.MoveTo(x, m - 4);
        dc.LineTo(x, m + 5);
    }
    area->AddUpdatedRect(dc, rect);
}
