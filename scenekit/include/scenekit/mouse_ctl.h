// TMouseCtl: a control that follows the left mouse button. A press captures the mouse, gives
// the keyboard focus to the owner and blocks the group's keys until the release; losing the
// focus or being disabled ends the drag as a release at the last point would.
#pragma once

#include "scenekit/ctl_base.h"

class TMouseCtl : public TCtlBase {
  public:
    TMouseCtl(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    ~TMouseCtl() override;

    void Enable(int enable) override;
    void KillFocus() override;

    // Hooks of a drag, empty here.
    virtual void MouseButtonDown(const TPoint& point);
    virtual void MouseButtonUp(const TPoint& point);
    virtual void MouseMove(const TPoint& point);

    bool IsDragging() const { return dragging != 0; }
    const TPoint& GetLastPoint() const { return lastPoint; }

  protected:
    TMouseCtl();

    void EvLButtonDown(uint modKeys, TPoint& point);
    void EvLButtonDblClk(uint modKeys, TPoint& point);
    void EvMouseMove(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    // A release at the last point, when a drag is in progress.
    void EndDrag();

    short dragging = 0;
    TPoint lastPoint;

    DECLARE_RESPONSE_TABLE(TMouseCtl);
};
