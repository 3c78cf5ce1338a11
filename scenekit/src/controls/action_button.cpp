#include "scenekit/action_button.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"

namespace {

// The light side of a rounded frame of radius q: lower-left half corner, left edge, upper-left
// corner, top edge and the left half of the upper-right corner.
void UpperLeftEdge(TDC& dc, const TRect& b, int q) {
    const int d = 2 * q;
    const int L = b.left, T = b.top, R = b.right, B = b.bottom;
    ::Arc(dc, L, B - d, L + d, B, L, B - q, L, B);
    dc.MoveTo(L, B - q - 1);
    dc.LineTo(L, T + q - 1);
    ::Arc(dc, L, T, L + d, T + d, L + q, T, L, T + q + 1);
    dc.MoveTo(L + q, T);
    dc.LineTo(R - q, T);
    ::Arc(dc, R - d, T, R, T + d, R, T, R - q, T);
}

// The dark side: the rest of the frame.
void LowerRightEdge(TDC& dc, const TRect& b, int q) {
    const int d = 2 * q;
    const int L = b.left, T = b.top, R = b.right, B = b.bottom;
    ::Arc(dc, R - d, T, R, T + d, R, T + q, R, T);
    dc.MoveTo(R - 1, T + q);
    dc.LineTo(R - 1, B - q);
    ::Arc(dc, R - d, B - d, R, B, R - q - 1, B - 1, R - 1, B - q - 1);
    dc.MoveTo(R - q - 1, B - 1);
    dc.LineTo(L + q - 1, B - 1);
    ::Arc(dc, L, B - d, L + d, B, L, B, L + q + 1, B);
}

}  // namespace

TActionButton::TActionButton(TObjWindow* parent, int id, const TRect& rect, int faceId,
                             int pressedId, int isDefault, TModule* module)
    : TCommandButton(parent, id, rect, faceId, pressedId, isDefault, module) {}

void TActionButton::DrawButtonRelief(TDC& dc, const TRect& r, int pressed) const {
    dc.FillRect(r, TBrush(TColour::host));
    const TPen black(TColor(0, 0, 0));
    const TPen dark(TColor(128, 128, 128));
    const TPen white(TColor(255, 255, 255));
    dc.SelectObject(black);
    if (IsCurrentDefPB) {
        UpperLeftEdge(dc, r, 6);
        LowerRightEdge(dc, r, 6);
    }
    UpperLeftEdge(dc, r.InflatedBy(-1, -1), 5);
    LowerRightEdge(dc, r.InflatedBy(-1, -1), 5);
    dc.SelectObject(dark);
    if (pressed) {
        UpperLeftEdge(dc, r.InflatedBy(-2, -2), 4);
    } else {
        LowerRightEdge(dc, r.InflatedBy(-2, -2), 4);
        LowerRightEdge(dc, r.InflatedBy(-3, -3), 3);
        dc.SelectObject(white);
        UpperLeftEdge(dc, r.InflatedBy(-2, -2), 4);
        UpperLeftEdge(dc, r.InflatedBy(-3, -3), 3);
    }
    dc.RestorePen();
}

void TActionButton::ODASelect(DRAWITEMSTRUCT& di) {
    DrawAndSelect(di);
    held = (di.itemState & ODS_SELECTED) ? 1 : 0;
    if (THostWindow* host = GetHost()) {
        host->BCChanged(Attr.Id, held, 1);
    }
    RaiseHeld();
}

void TActionButton::EvClicked() {
    DefaultProcessing();
}

void TActionButton::Set(int value) {
    if (!CanSet()) {
        return;
    }
    held = std::int16_t(value);
    {
        TClientDC dc(GetHandle());
        DRAWITEMSTRUCT di{};
        di.CtlType = ODT_BUTTON;
        di.CtlID = UINT(Attr.Id);
        di.itemAction = ODA_DRAWENTIRE;
        di.itemState =
            (value ? UINT(ODS_SELECTED) : 0u) | (IsWindowEnabled() ? 0u : UINT(ODS_DISABLED));
        di.hwndItem = GetHandle();
        di.hDC = HDC(dc);
        di.rcItem = GetClientRect();
        DrawAndSelect(di);
    }
    RaiseHeld();
}

void TActionButton::RaiseHeld() {
    const int value = held;
    RaiseEvent(held ? TEvent::evChoice : TEvent::evSet, TEvInfo<int>(&value));
}
