#include "scenekit/relief_rough_rect.h"

#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

TRoughRect::TRoughRect(TObj* parent, TColor _color)
    : TRgnDecoration(parent, TOWLx::ptZero), color(_color) {}

void TRoughRect::Show(TDC& dc) const {
    if (!target) {
        return;
    }
    // The decoration follows its target: both are placed relative to the common parent.
    const_cast<TRoughRect*>(this)->refPoint = target->refPoint;
    ConvertDC(dc);
    dc.FillRect(target->GetRoughRectAll(), TBrush(color));
    AddUpdatedRect(dc, target->GetRoughRect());
}
