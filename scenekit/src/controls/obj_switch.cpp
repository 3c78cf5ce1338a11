/*
 * Common base of check boxes and radio items, which draws a bitmap face with a metatext caption
 * beside it. Paint collects the focus, enabled and checked states in a DRAWITEMSTRUCT and passes
 * it to DrawItem, which does the actual drawing. Derived constructors supply the faces through
 * SetFaces and add their button type to the style.
 */
#include "scenekit/obj_switch.h"

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/string_helpers.h"
#include "hostlink/text_subsystem.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/groupbox.h"
#include "scenekit/bmp.h"
#include "scenekit/metatext.h"
#include "scenekit/obj_window.h"

DEFINE_RESPONSE_TABLE1(TObjSwitchBase, TCheckBox)
    EV_WM_MOUSEMOVE
    EV_NOTIFY_AT_CHILD(BN_CLICKED, BNClickedAtChild)
    EV_NOTIFY_AT_CHILD(BN_DOUBLECLICKED, EvDblClicked)
END_RESPONSE_TABLE;

TObjSwitchBase::TObjSwitchBase(TObjWindow* parent, int id, const TRect& rect, int captionId,
                               int initialState, TModule* module, TGroupBox* group)
    : TCheckBox(parent, id, TmpString(captionId, module).c_str(), rect.left, rect.top, rect.Width(),
                rect.Height(), group, module),
      TObjWindowBase(parent, id, this, nullptr, TOWLx::ptZero),
      initialState(std::int16_t(initialState)) {
    // This replaces the style set by TCheckBox instead of adding to it, so derived classes must OR
    // in their own bits after this constructor.
    Attr.Style = WS_CHILD | WS_VISIBLE | BBS_OWNERDRAW;
    Attr.H = windowHeight;
}

void TObjSwitchBase::SetupWindow() {
    TCheckBox::SetupWindow();
    // The initial check is sent as a message, so it has to wait until the base SetupWindow has
    // made the handle available.
    SetupObj();
    ::SendMessage(GetHandle(), BM_SETCHECK, WPARAM(initialState), 0);
}

void TObjSwitchBase::DrawItem(DRAWITEMSTRUCT& di) {
    TDC dc(di.hDC);
    TRect r(di.rcItem);
    dc.FillRect(r, TBrush(TColour::host));
    const bool isChecked = (di.itemState & ODS_CHECKED) != 0;
    // The checked face alone gives the size used for placing, so the six faces should share one
    // size.
    const int bmpW = checked ? checked->Width() : 0;
    const int bmpH = checked ? checked->Height() : 0;
    // Centres the face vertically: a height of 24 and a bitmap 14 high leave 5 pixels above it.
    const TPoint p(r.left, r.top + (Attr.H - bmpH) / 2);
    const TBmp* bmp = nullptr;
    // Disabled takes precedence over selected, so a grayed switch never shows a pressed face.
    if (di.itemState & ODS_DISABLED) {
        bmp = isChecked ? grChecked : grUnchecked;
    } else if (di.itemState & ODS_SELECTED) {
        bmp = isChecked ? selChecked : selUnchecked;
    } else {
        bmp = isChecked ? checked : unchecked;
    }
    if (bmp) {
        bmp->DrawWhole(dc, p);
    }
    // The caption starts 4 pixels right of the face and a third of the font size below the middle:
    // a height of 24 and a size of 12 give y = 12 + 4 = 16.
    const TPoint t(r.left + bmpW + 4, r.top + r.Height() / 2 + TTextSubsystem::btn2FontSize / 3);
    const std::string caption = GetWindowText();
    TMetaTextEngine engine(caption);
    TRect focus = engine.GetBox(dc, t).Inflate(1, 1) & r;
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsButton2);
    if (di.itemState & ODS_DISABLED) {
        engine.SetMetaTextUniformColor(TColour::disabledBtn);
    } else {
        engine.SetMetaTextDefaultColor(TColour::enabledBtn);
    }
    dc.SetBkMode(TRANSPARENT);
    engine.Draw(dc, t);
    if (di.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(focus);
    }
}

// ODS_SELECTED is not set here, so the pressed faces appear only when DrawItem is called with a
// state from elsewhere.
void TObjSwitchBase::Paint(TDC& dc, bool, TRect&) {
    DRAWITEMSTRUCT di{};
    di.CtlType = ODT_BUTTON;
    di.CtlID = UINT(Attr.Id);
    di.itemAction = ODA_DRAWENTIRE;
    if (::GetFocus() == GetHandle()) {
        di.itemState |= ODS_FOCUS;
    }
    if (!IsWindowEnabled()) {
        di.itemState |= ODS_DISABLED;
    }
    if (GetCheck()) {
        di.itemState |= ODS_CHECKED;
    }
    di.hwndItem = GetHandle();
    di.hDC = HDC(dc);
    di.rcItem = GetClientRect();
    DrawItem(di);
}

void TObjSwitchBase::EvMouseMove(uint, TPoint& point) {
    if (GetClientRect().Contains(point)) {
        PrintOwnHint();
    }
    DefaultProcessing();
}

// The check is read now but set again by a posted message, which is handled after the current
// double-click processing. EvClicked then treats the second click like a single one.
void TObjSwitchBase::EvDblClicked() {
    ::PostMessage(GetHandle(), BM_SETCHECK, WPARAM(GetCheck()), 0);
    EvClicked();
}

// Only pointers are stored, so the bitmaps must outlive their use here; derived classes hold them
// from constructor to destructor.
void TObjSwitchBase::SetFaces(const std::array<TBmp*, 6>& faces) {
    checked = faces[0];
    unchecked = faces[1];
    selChecked = faces[2];
    selUnchecked = faces[3];
    grChecked = faces[4];
    grUnchecked = faces[5];
}
