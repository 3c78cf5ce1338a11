/*
 * Draws a radio item as a tool button with a bitmap in its middle. The constructor loads the
 * bitmap under the item's own id and makes a grey copy for the disabled state. DrawItem() chooses
 * between the two at each repaint, and the destructor frees both.
 */
#include "scenekit/tool_btn_set_item.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/relief.h"

TBmpRBImpl::TBmpRBImpl(TObjWindow* parent, const TRect& rect, int id, int initialState,
                       TModule* module, TObjGroupBox* group)
    : TRBImplBase(parent, rect, id, initialState, module, group) {
    unchecked = new TBmp(id, module ? module->GetInstance() : nullptr);
    grUnchecked = GrayCopyOf(*unchecked);
    // Leaves four pixels above and below the bitmap: one 16 high gives an item 24 high.
    Attr.H = unchecked->Height() + 8;
}

TBmpRBImpl::~TBmpRBImpl() {
    delete grUnchecked;
    delete unchecked;
}

void TBmpRBImpl::DrawItem(DRAWITEMSTRUCT& di) {
    TDC dc(di.hDC);
    TRect r(di.rcItem);
    dc.FillRect(r, TBrush(TColour::host));
    TPoint p(r.left + (r.Width() - unchecked->Width()) / 2,
             r.top + (r.Height() - unchecked->Height()) / 2);
    // A checked item stays pressed in; an unchecked one looks so only while it is held down.
    const bool pressed = GetCheck() != 0 || (di.itemState & ODS_SELECTED) != 0;
    if (pressed) {
        p.Offset(1, 1);
    }
    ((di.itemState & ODS_DISABLED) ? grUnchecked : unchecked)->DrawWhole(dc, p);
    r.Inflate(-1, -1);
    DrawRelief(dc, r, rsOutline, 0);
    r.Inflate(-1, -1);
    DrawRelief(dc, r, pressed ? rsPressed : rsRaised, 0);
    focusRect = TRect(p, unchecked->GetSize()).InflatedBy(1, 1);
    if (di.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(focusRect);
    }
}
