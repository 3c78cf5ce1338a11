#include "scenekit/floating_obj.h"

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/simulation_frame_base.h"
#include "hostlink/text_subsystem.h"
#include "scenekit/host_window.h"

DEFINE_RESPONSE_TABLE3(TFloatingObj, TFloatingFrameImpl, TObjWindow, TPopupSWChild)
    EV_WM_MOVE
    EV_WM_MOUSEMOVE
    EV_WM_LBUTTONUP
    EV_WM_NCMOUSEMOVE
    EV_WM_SYSCOMMAND
    EV_WM_NCACTIVATE
END_RESPONSE_TABLE;

TFloatingObj::TFloatingObj(THostWindow* host, int id, const TRect& rect)
    : TObjWindow(host, id, rect, TOWLx::ptZero),
      TFloatingFrameImpl(host, rect),
      TPopupSWChild(host, TPoint(TWindow::Attr.X, TWindow::Attr.Y)),
      width(std::int16_t(rect.Width())),
      height(std::int16_t(rect.Height())) {
    EnableKBHandler();
    if (TTextSubsystem::niFont) {
        CaptionFont = std::make_unique<TFont>(*TTextSubsystem::niFont);
    }
    SetBkColor(TColour::host);
}

void TFloatingObj::SetupWindow() {
    TFloatingFrameImpl::SetupWindow();
    TObjWindow::SetupWindow();
}

int TFloatingObj::Width() const {
    return width;
}

int TFloatingObj::Height() const {
    return height;
}

void TFloatingObj::Set(const TPoint& p) {
    TPopupSWChild::Set(p - TSize(Border.cx, Border.cy + CaptionHeight));
}

LRESULT TFloatingObj::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    return TFloatingFrameImpl::EvCommand(id, hWndCtl, notifyCode);
}

bool TFloatingObj::HoldFocusHWnd(HWND hWndLose, HWND hWndGain) {
    TObjWindow::HoldFocusHWnd(hWndLose, hWndGain);
    if (HWND child = GetFocusChild()) {
        SetHWndRestoreFocus(child);
        return true;
    }
    return TFloatingFrameImpl::HoldFocusHWnd(hWndLose, hWndGain);
}

bool TFloatingObj::KeepFocus(HWND h) {
    HWND self = TWindow::GetHandle();
    HWND target = h ? h : self;
    if (!self || ::GetActiveWindow() != self) {
        HoldFocusHWnd(target, nullptr);
    } else {
        ::SetFocus(target);
    }
    return true;
}

void TFloatingObj::OnDisappearance() {
    TObjWindow::OnDisappearance();
    HWND self = TWindow::GetHandle();
    if (self && ::GetActiveWindow() == self) {
        if (TSimulationFrameBase* frame = static_cast<THostWindow*>(GetHost())->GetFrame()) {
            frame->Activate(1);
        }
    }
}

void TFloatingObj::EvMove(TPoint& clientOrigin) {
    TPopupSWChild::EvMove(clientOrigin);
}

void TFloatingObj::EvMouseMove(uint modKeys, TPoint& point) {
    TTinyCaption::DoMouseMove(modKeys, point);
    TObjWindow::EvMouseMove(modKeys, point);
}

void TFloatingObj::EvLButtonUp(uint modKeys, TPoint& point) {
    TFloatingFrameImpl::DoLButtonUp(modKeys, point);
    TObjWindow::EvLButtonUp(modKeys, point);
}

void TFloatingObj::EvNCMouseMove(uint, TPoint&) {
    PrintOwnHint();
    DefaultProcessing();
}

void TFloatingObj::EvSysCommand(uint command, TPoint& point) {
    if (!TPopupSWChild::DoSysCommand(command, point)) {
        TFloatingFrameImpl::EvSysCommand(command, point);
    }
}

bool TFloatingObj::EvNCActivate(bool active) {
    int result = 0;
    if (TPopupSWChild::DoNCActivate(active ? 1 : 0, result)) {
        return result != 0;
    }
    return TFloatingFrameImpl::EvNCActivate(active);
}
