#include "solid_harmonic.h"

#include <cmath>

#include "hostlink/bitmaps.h"
#include "hostlink/resource_readers.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "ripples_ids.h"
#include "scenekit/savers.h"

namespace {
constexpr int barStripHeight = 21;
constexpr int clearMargin = 20;
// Band width per metre of amplitude.
constexpr double bandScale = 20.0;
}  // namespace

TSolidHarmonic::TSolidHarmonic(TObj* parent, int id, const TRect& rect)
    : TWaveArea(parent, id, rect, 0) {
    TModule* module = GetModule();
    sourcePicture.Set(MakeBitmap(module->GetInstance(), IDB_HAMMER, 0));
    sourceOrigin = TPoint(LoadInt(IDB_HAMMER, module), rect.Height() / 2);
    hotSpot = LoadPoint(IDB_HAMMER, module);
    const TPoint corner(sourceOrigin.x - hotSpot.x, sourceOrigin.y - hotSpot.y);
    clearRect = TRect(corner.x - clearMargin, corner.y, corner.x + sourcePicture.Width(),
                      corner.y + sourcePicture.Height());
    stripHeight = barStripHeight;
}

TSolidHarmonic::~TSolidHarmonic() = default;

double TSolidHarmonic::Profile(double tau) const {
    return std::fabs(TWaveArea::Profile(tau));
}

void TSolidHarmonic::ShowAtRest(TDC& dc) const {
    dc.FillRect(StripRect(0), TBrush(TColor::LtGray));
}

void TSolidHarmonic::PaintStripBackground(TDC& dc) const {
    dc.FillRect(TRect(0, 0, stripLength, stripHeight), TBrush(TColor::LtGray));
    const TBrush grey(TColor::Gray);
    const int width = int(std::trunc(bandScale * amplitude + 1));
    for (int k = 0;; ++k) {
        const int x = Lambda(k) / 2;
        if (x >= stripLength) {
            break;
        }
        dc.FillRect(TRect(x, 0, x + width, stripHeight), grey);
    }
}

void TSolidHarmonic::ShowFixedParts(TDC& dc) const {
    const TPen black(TColor::Black, 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(black);
    const int right = rect.Width() - 2;
    const int top = sourceOrigin.y - stripHeight / 2 - 1;
    const int bottom = sourceOrigin.y + stripHeight / 2 + 1;
    dc.MoveTo(right, top);
    dc.LineTo(sourceOrigin.x, top);
    dc.MoveTo(sourceOrigin.x, bottom);
    dc.LineTo(right, bottom);
}

void TSolidHarmonic::ShowFrameParts(TDC& dc) const {
    const TPen black(TColor::Black, 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(black);
    dc.MoveTo(sourceOrigin.x, sourceOrigin.y - stripHeight / 2 - 1);
    dc.LineTo(sourceOrigin.x, sourceOrigin.y + stripHeight / 2 + 1);
}
