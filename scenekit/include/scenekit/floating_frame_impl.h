// TFloatingFrameImpl: the frame of a simulation's small floating windows. A popup with a tiny
// caption, the system-menu box at the left and one box at the right that rolls the window up to
// its caption and down again (also by a double click on the caption, the system menu's
// Minimize and Restore, SC_MINIMIZE and SC_RESTORE). It cannot be closed.
#pragma once

#include <cstdint>

#include "owl/floatfra.h"

class TFloatingFrameImpl : public TFloatingFrame {
  public:
    // rect: the rectangle the client area covers (screen coordinates of the popup).
    TFloatingFrameImpl(TWindow* parent, const TRect& rect);

    // The system menu reduced to Restore, Move and Minimize; shown without activation.
    void SetupWindow() override;

    // Rolls up when down, down when rolled up.
    void InvertSize();
    // InvertSize when down.
    void Minimize();
    // InvertSize when rolled up.
    void Restore();

    bool IsRolledUp() const { return rolledUp != 0; }
    int GetFullHeight() const { return fullHeight; }

    using TTinyCaption::GetCaptionHeight;
    using TTinyCaption::GetCaptionRect;
    using TTinyCaption::GetMinBoxRect;
    using TTinyCaption::GetSysBoxRect;

  protected:
    // Each Do function returns whether it handled the message.
    bool DoNCHitTest(TPoint& screenPoint, uint& hit);
    bool DoLButtonUp(uint modKeys, TPoint& point);
    bool DoSysCommand(uint command, TPoint& point);
    void DoSysMenu();
    bool DoNCActivate(int active, int& result);
    bool DoNCPaint();

    void PaintCaption(bool active) override;
    void PaintMinBox(TDC& dc, TRect& box, bool pressed) override;

    void EvClose();
    void EvNCLButtonDblClk(uint hit, TPoint& screenPoint);
    void EvLButtonUp(uint modKeys, TPoint& point);
    void EvSysCommand(uint command, TPoint& point);
    void EvNCPaint();
    bool EvNCActivate(bool active);
    LRESULT EvSetText(WPARAM wParam, LPARAM lParam);

  private:
    // Measured: the window is as high as the caption and the line under it.
    bool MeasuredRolledUp() const;

    std::int16_t rolledUp = 0;
    std::int16_t fullHeight = 0;

    DECLARE_RESPONSE_TABLE(TFloatingFrameImpl);
};
