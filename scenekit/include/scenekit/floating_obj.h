// TFloatingObj: a window of the object tree that floats over its simulation window in a frame
// with a tiny caption. One platform window plays three parts: the object window whose client
// area the tree draws, the floating frame (caption, roll-up, no closing) and a popup panel of
// the host that keeps its place relative to the simulation and joins the Ctrl+Tab ring.
#pragma once

#include <cstdint>

#include "hostlink/popup_sw_child.h"
#include "scenekit/floating_frame_impl.h"
#include "scenekit/obj_window.h"

class THostWindow;

class TFloatingObj : public TObjWindow, public TFloatingFrameImpl, public TPopupSWChild {
  public:
    // rect: the object area in the host's coordinates; the frame and caption come on top.
    TFloatingObj(THostWindow* host, int id, const TRect& rect);

    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;
    using TObjWindow::Show;
    using TPopupSWChild::ShowWindow;

    // The tree's handling; an active panel gives the activation back to the simulation frame.
    void OnDisappearance() override;
    // The frame's set-up, then the object window's.
    void SetupWindow() override;
    // The object area, not the window with frame and caption.
    int Width() const override;
    int Height() const override;
    bool HoldFocusHWnd(HWND hWndLose, HWND hWndGain) override;
    bool KeepFocus(HWND h) override;
    // Places the object area's top-left at p (an offset from the host's top-left).
    void Set(const TPoint& p) override;
    LRESULT EvCommand(uint id, HWND hWndCtl, uint notifyCode) override;

    bool Create() override { return TPopupSWChild::Create(); }
    bool PreProcessMsg(MSG& msg) override { return TFloatingFrameImpl::PreProcessMsg(msg); }
    bool IdleAction(long idleCount) override { return TFloatingFrameImpl::IdleAction(idleCount); }
    void EvCommandEnable(TCommandEnabler& enabler) override {
        TFloatingFrameImpl::EvCommandEnable(enabler);
    }

  protected:
    void EvMove(TPoint& clientOrigin);
    void EvMouseMove(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    void EvNCMouseMove(uint hit, TPoint& point);
    void EvSysCommand(uint command, TPoint& point);
    bool EvNCActivate(bool active);

  private:
    std::int16_t width;
    std::int16_t height;

    DECLARE_RESPONSE_TABLE(TFloatingObj);
};
