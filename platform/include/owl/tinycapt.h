// TTinyCaption: a mix-in that gives a window a caption of reduced height drawn and hit-tested
// by the window itself (WM_NCCALCSIZE, WM_NCPAINT, WM_NCHITTEST, WM_NCACTIVATE): a system-menu
// box (or a close box) at the left, minimize and maximize boxes at the right as the style asks,
// pressed-button tracking with the mouse, the system menu dropped from the box, and the move loop
// of the window system when the caption is dragged.
//
// A class using it lists TTinyCaption's response table after its frame base's, and passes
// WM_COMMAND to DoCommand first (the system menu may deliver its choices as commands).
// Rectangles of the caption parts are in window coordinates (0, 0 at the window's top-left).
#pragma once

#include <memory>

#include "owl/gdiobjec.h"
#include "owl/window.h"

class TTinyCaption : virtual public TWindow {
  public:
    // The caption height used when EnableTinyCaption gets none, in percent of SM_CYCAPTION.
    static constexpr int DefaultHeightPercent = 58;

    // Switches the tiny caption on: captionHeight is a percentage of the normal caption height
    // (0: the default), closeBox puts a close box where the system-menu box would be. The
    // metrics follow the window's style at that moment (call again after changing the style);
    // a full WS_CAPTION is reduced to WS_BORDER so that the system draws no caption of its own.
    void EnableTinyCaption(int captionHeight = 0, bool closeBox = false);
    bool IsTinyCaptionEnabled() const { return TCEnabled; }

    int GetCaptionHeight() const { return CaptionHeight; }
    TRect GetCaptionRect() const;
    TRect GetSysBoxRect() const;
    TRect GetMinBoxRect() const;
    TRect GetMaxBoxRect() const;

  protected:
    TTinyCaption();
    ~TTinyCaption() override;

    // Each Do function returns whether it handled the message.
    bool DoNCHitTest(TPoint& screenPoint, uint& hit);
    bool DoNCPaint();
    bool DoNCCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS& params, uint& result);
    bool DoNCLButtonDown(uint hitTest, TPoint& screenPoint);
    // Points in client coordinates (the window holds the capture while a box is pressed).
    bool DoMouseMove(uint modKeys, TPoint& point);
    bool DoLButtonUp(uint modKeys, TPoint& point);
    bool DoNCActivate(bool active, bool& result);
    // A system-menu choice that arrives as WM_COMMAND becomes WM_SYSCOMMAND.
    bool DoCommand(uint id, HWND hWndCtl, uint notifyCode, LRESULT& result);
    // SC_MOUSEMENU and SC_KEYMENU drop the system menu below the system-menu box.
    bool DoSysCommand(uint cmdType, TPoint& point);
    void DoSysMenu();

    // The window counts as active for its caption: it is the active window, or it or one of
    // its descendants has the focus.
    bool IsCaptionActive() const;

    virtual void PaintCaption(bool active);
    // The face of a caption box: grey with a one-pixel bevel, sunk when pressed.
    virtual void PaintButton(TDC& dc, TRect& boxRect, bool pressed);
    virtual void PaintSysBox(TDC& dc, TRect& boxRect, bool pressed);
    virtual void PaintCloseBox(TDC& dc, TRect& boxRect, bool pressed);
    virtual void PaintMinBox(TDC& dc, TRect& boxRect, bool pressed);
    virtual void PaintMaxBox(TDC& dc, TRect& boxRect, bool pressed);
    // Repaints the box of a hit code (HTSYSMENU, HTMINBUTTON, HTMAXBUTTON).
    void PaintBox(uint hit, bool pressed);

    uint EvNCHitTest(TPoint& screenPoint);
    void EvNCPaint();
    uint EvNCCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS& params);
    void EvNCLButtonDown(uint hitTest, TPoint& screenPoint);
    void EvNCLButtonDblClk(uint hitTest, TPoint& screenPoint);
    void EvMouseMove(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    bool EvNCActivate(bool active);
    void EvSysCommand(uint cmdType, TPoint& point);
    // The new title is stored, then the caption repainted.
    LRESULT EvSetText(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<TFont> CaptionFont;
    int CaptionHeight = 0;  // pixels, the line under the caption included
    TSize Border;           // the thin border (SM_CXBORDER, SM_CYBORDER)
    TSize Frame;            // the frame thickness of the window's style
    bool CloseBox = false;
    uint DownHit = HTNOWHERE;  // the box pressed with the mouse
    bool IsPressed = false;    // ... and shown pressed (the pointer is over it)
    bool TCEnabled = false;

  private:
    TRect BoxAtRight(int fromRight) const;
    TSize WindowSize() const;

    DECLARE_RESPONSE_TABLE(TTinyCaption);
};
