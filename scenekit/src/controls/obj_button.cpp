/*
 * Push button that draws itself and can also be pressed by the program. A user's click in
 * EvClicked notifies the host and raises the default event. Set shows the pressed look for pressMs
 * and then raises the same event, without the host call.
 */
#include "scenekit/obj_button.h"

#include "hostlink/owlx.h"
#include "hostlink/string_helpers.h"
#include "owl/dc.h"
#include "platform/clock.h"
#include "scenekit/ev_info.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"

DEFINE_RESPONSE_TABLE1(TObjButton, TButton)
    EV_WM_MOUSEMOVE
    EV_NOTIFY_AT_CHILD(BN_CLICKED, BNClickedAtChild)
END_RESPONSE_TABLE;

// The window is one pixel larger than rect on every side: a rect from x = 10 to 60 gives a left
// edge of 9 and a width of 52.
TObjButton::TObjButton(TObjWindow* parent, int id, const TRect& rect, int captionId, int isDefault,
                       TModule* module)
    : TButton(parent, id, TmpString(captionId, module).c_str(), rect.left - 1, rect.top - 1,
              rect.Width() + 2, rect.Height() + 2, isDefault != 0, module),
      TObjWindowBase(parent, id, this, nullptr, TOWLx::ptZero),
      TBoolControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()) {
    Attr.Style |= WS_CLIPSIBLINGS;
    new THintRgn(this);  // owned by the parent window's object tree
}

void TObjButton::SetupWindow() {
    TButton::SetupWindow();
    SetupObj();
}

const char* TObjButton::GetClassName() {
    return "BUTTON";
}

void TObjButton::Paint(TDC& dc, bool, TRect&) {
    DrawButton(dc, 0);
}

void TObjButton::DrawButton(TDC& dc, uint itemState) {
    DRAWITEMSTRUCT di{};
    di.CtlType = ODT_BUTTON;
    di.CtlID = UINT(Attr.Id);
    di.itemAction = ODA_DRAWENTIRE;
    // The disabled flag is added here, so callers pass just the state they want on top of it.
    di.itemState = itemState | (IsWindowEnabled() ? 0u : UINT(ODS_DISABLED));
    di.hwndItem = GetHandle();
    di.hDC = HDC(dc);
    di.rcItem = GetClientRect();
    DrawItem(di);
}

int TObjButton::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

void TObjButton::Set(int value) {
    // A button has no off state to set, so zero is ignored.
    if (value == 0 || !CanSet()) {
        return;
    }
    {
        // The inner block releases this device context before RaiseEvent runs any handlers.
        TClientDC dc(GetHandle());
        DrawButton(dc, ODS_SELECTED);
        const DWORD start = GetCurrentTime();
        for (;;) {
            // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0
            // and a present value of 0x10 give 0x20, or 32 ms.
            const DWORD elapsed = GetCurrentTime() - start;
            if (elapsed >= pressMs) {
                break;
            }
            // A frozen test clock would never get there: the wait moves it on instead.
            if (platform::IsTestClock()) {
                platform::AdvanceTestClock(pressMs - elapsed);
            }
        }
        DrawButton(dc, 0);
    }
    RaiseEvent(TEvent::evDefault, TEvInfoBase::defaultEvInfo);
}

void TObjButton::EvMouseMove(uint, TPoint& point) {
    // While the mouse is captured, as during a press, moves from outside the client area arrive
    // too and must not print the hint.
    if (GetClientRect().Contains(point)) {
        PrintOwnHint();
    }
    DefaultProcessing();
}

void TObjButton::EvClicked() {
    if (THostWindow* host = GetHost()) {
        host->BCChanged(Attr.Id, Get(), 1);
    }
    RaiseEvent(TEvent::evDefault, TEvInfoBase::defaultEvInfo);
    DefaultProcessing();
}
