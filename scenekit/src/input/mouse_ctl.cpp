#include "scenekit/mouse_ctl.h"

#include "scenekit/ctls_container_external.h"

DEFINE_RESPONSE_TABLE1(TMouseCtl, TCtlBase)
    EV_WM_LBUTTONDOWN
    EV_WM_LBUTTONDBLCLK
    EV_WM_MOUSEMOVE
    EV_WM_LBUTTONUP
END_RESPONSE_TABLE;

TMouseCtl::TMouseCtl() = default;

TMouseCtl::TMouseCtl(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect)
    : TCtlBase(parent, ecc, rect) {}

TMouseCtl::~TMouseCtl() = default;

void TMouseCtl::EvLButtonDown(uint, TPoint& point) {
    dragging = 1;
    SetCapture();
    if (owner->HWindow) {
        ::SetFocus(owner->HWindow);
    }
    owner->EnableKeys(false);
    MouseButtonDown(point);
    lastPoint = point;
}

void TMouseCtl::EvLButtonDblClk(uint modKeys, TPoint& point) {
    EvLButtonDown(modKeys, point);
}

void TMouseCtl::EvMouseMove(uint, TPoint& point) {
    DefaultProcessing();
    if (owner->HWindow) {
        ::SendMessage(owner->HWindow, WM_MOUSEMOVE, 0, 0);
    }
    if (dragging) {
        MouseMove(point);
        lastPoint = point;
    }
}

void TMouseCtl::EvLButtonUp(uint, TPoint& point) {
    if (!dragging) {
        return;
    }
    dragging = 0;
    if (HWindow && ::GetCapture() == HWindow) {
        ReleaseCapture();
    }
    owner->EnableKeys(true);
    MouseButtonUp(point);
    lastPoint = point;
}

void TMouseCtl::EndDrag() {
    TPoint last = lastPoint;
    EvLButtonUp(0, last);
}

void TMouseCtl::Enable(int enable) {
    if (!enable) {
        EndDrag();
    }
    TCtlBase::Enable(enable);
}

void TMouseCtl::KillFocus() {
    TCtlBase::KillFocus();
    EndDrag();
}

void TMouseCtl::MouseButtonDown(const TPoint&) {}
void TMouseCtl::MouseButtonUp(const TPoint&) {}
void TMouseCtl::MouseMove(const TPoint&) {}
