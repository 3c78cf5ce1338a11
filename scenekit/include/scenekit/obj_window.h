// TObjWindow: a child window that hosts an object tree. It routes mouse messages into the tree,
// paints it, shares one DC among all objects of the tree during a pass and keeps track of the
// focused control. Window class "TObjWindow", registered once per process.
#pragma once

#include <cstdint>
#include <memory>

#include "owl/gdiobjec.h"
#include "owl/window.h"
#include "scenekit/obj_window_base.h"

class TObjWindow : public TObjWindowBase, virtual public TWindow {
  public:
    // rect: in the parent's client coordinates; refPoint: the origin of the window's object
    // coordinates inside its client area.
    TObjWindow(TObjWindow* parent, int id, const TRect& rect, const TPoint& refPoint);
    ~TObjWindow() override;

    // The window under the latest mouse move, of all simulation windows of the process.
    static TObjWindow* underMouse;

    // Names both bases offer.
    using TObj::GetId;
    using TObj::GetModule;
    using TObj::GetParent;
    using TObj::MessageBox;
    using TWindow::MessageBox;
    using TWindow::Show;

    // Fills GetRect with the background and marks the window wholly updated.
    void Show(TDC& dc) const override;
    // ChangeAppearance: ShowAll of the window.
    void ChangeAppearance() override;
    // The hints of the objects; the window's own hint where none answered.
    void Help(const TPoint& point) const override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // TWindow set-up, SetupObj, then the focus child := the first tab child.
    void SetupWindow() override;
    void GetWindowClass(WNDCLASS& wndClass) override;
    const char* GetClassName() override;
    virtual int Width() const;
    virtual int Height() const;
    // Rectangles relative to the DC's current origin; nothing here (the window draws straight
    // to the screen).
    virtual void AddUpdatedRect(TDC& dc, const TRect& rect) const;
    virtual void AddUpdatedRoughRect(TDC& dc, const TRgn* rgn) const;
    virtual void SetWholeUpdatedRect(TDC& dc) const;
    virtual void OpenDC();
    virtual void CloseDC();
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool HoldFocusHWnd(HWND hWndLose, HWND hWndGain) override;
    // True when this window keeps the focus for h; 0 here.
    virtual bool KeepFocus(HWND h);

    TSize Size() const { return TSize(Width(), Height()); }
    // The client area in object coordinates: (0, 0, Width, Height) moved by -refPoint.
    TRect GetRect() const;
    TColor GetBkColor() const { return bkColor; }
    void SetBkColor(TColor color);
    const TBrush& GetBkBrush() const { return *bkBrush; }

    HWND GetFocusChild() const { return focusChild; }
    // Records h and offers KeepFocus(h) to this window and its ancestors until one takes it.
    void SetFocusChild(HWND h);
    // The first child window, in creation order, that is visible, a tab stop and enabled.
    TWindow* GetFirstTabChild() const;

    // The DC open while TObjDCPtr instances live on the window, or null.
    TDC* GetCurrentDC() const { return dc.get(); }
    int GetDCUseCount() const { return dcUseCount; }

  protected:
    // The DC of the window while it is open.
    std::unique_ptr<TDC> dc;

    void EvMouseMove(uint modKeys, TPoint& point);
    void EvLButtonDown(uint modKeys, TPoint& point);
    void EvRButtonDown(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    void EvRButtonUp(uint modKeys, TPoint& point);
    void EvLButtonDblClk(uint modKeys, TPoint& point);
    HBRUSH EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType);

  private:
    friend class TObj::TObjDCPtr;

    void MouseButtonDown(uint modKeys, const TPoint& point);
    void MouseButtonUp(uint modKeys, const TPoint& point);

    TColor bkColor;
    std::unique_ptr<TBrush> bkBrush;
    std::int16_t dcUseCount = 0;
    HWND focusChild = nullptr;
    TSize creationSize;

    DECLARE_RESPONSE_TABLE(TObjWindow);
};
