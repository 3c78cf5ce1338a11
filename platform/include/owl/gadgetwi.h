// TGadgetWindow: a window that tiles gadgets in a row or a column, paints them on the button
// face colour, passes them the mouse, asks their command enablers while the application is idle
// and shows their hints in the status bar of its decorated frame. TGadgetWindowFont: the small
// font such windows use.
#pragma once

#include <memory>
#include <vector>

#include "owl/gadget.h"
#include "owl/gdiobjec.h"
#include "owl/window.h"

// A font of the given size in points (at the screen's resolution) for gadget windows.
class TGadgetWindowFont : public TFont {
  public:
    explicit TGadgetWindowFont(int pointSize = 6, bool bold = false, bool italic = false);
};

class TGadgetWindow : virtual public TWindow {
  public:
    enum TTileDirection { Horizontal, Vertical };
    enum TPlacement { Before, After };
    // When gadgets show their hints: never, while pressed, or as the pointer enters them.
    enum THintMode { NoHints, PressHints, EnterHints };

    // The window owns the font (a TGadgetWindowFont when none is given).
    TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                  TFont* font = nullptr, TModule* module = nullptr);
    ~TGadgetWindow() override;

    // The window owns the gadgets in it and deletes them with itself. Without a sibling (or
    // with one that is not here) Before puts the gadget first and After last. Once the window
    // exists the gadgets are laid out again.
    virtual void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
    // Takes the gadget out and hands it back to the caller, who owns it again; null when it is
    // not in this window.
    virtual TGadget* Remove(TGadget& gadget);

    TGadget* FirstGadget() const;
    TGadget* NextGadget(const TGadget& gadget) const;
    // The gadget at a point of the client area (null when none; separators never).
    TGadget* GadgetFromPoint(const TPoint& point) const;
    TGadget* GadgetWithId(int id) const;
    unsigned NumGadgets() const { return unsigned(Gadgets.size()); }

    // Space between the window's inner edges and the gadgets.
    void SetMargins(const TGadget::TMargins& margins);
    const TGadget::TMargins& GetMargins() const { return Margins; }
    // Horizontal windows shrink-wrap their height, vertical ones their width.
    void SetShrinkWrap(bool shrinkWrapWidth, bool shrinkWrapHeight);
    // The window size that the gadgets, margins and border need (what the decorated frame
    // gives the window); available before the window is created.
    virtual void GetDesiredSize(TSize& size);
    TTileDirection GetDirection() const { return Direction; }
    virtual void SetDirection(TTileDirection direction);

    TFont& GetFont() const { return *Font; }
    // Cell height of the font in pixels.
    int GetFontHeight() const;
    // Layout units in pixels: an eighth of the font height, rounded.
    int LayoutUnitsToPixels(int units) const;
    // The client area inside the margins.
    void GetInnerRect(TRect& rect) const;

    // Lays the gadgets out again; when the desired size changed, the decorated frame lays out
    // its decorations too.
    virtual void LayoutSession();

    void SetHintMode(THintMode hintMode) { HintMode = hintMode; }
    THintMode GetHintMode() const { return HintMode; }
    // Shows the hint of a command in the parent decorated frame's status bar; an id of 0 or
    // less takes the hint away.
    virtual void SetHintCommand(int id);

    // The gadget gets every mouse message until it releases the capture; false when another
    // gadget holds it.
    bool GadgetSetCapture(TGadget& gadget);
    void GadgetReleaseCapture(TGadget& gadget);
    TGadget* GadgetWithCapture() const { return Capture; }
    // The gadget holding the capture gets TimerTick every period until the timer is killed or
    // the capture released.
    void SetGadgetTimer(uint periodMs);
    void KillGadgetTimer();

    // On the first idle call after messages (idleCount 0) every gadget runs CommandEnable.
    bool IdleAction(long idleCount) override;
    void SetupWindow() override;
    const char* GetClassName() override;
    void GetWindowClass(WNDCLASS& wndClass) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

  protected:
    void Init(TTileDirection direction, TFont* font);

    virtual void PaintGadgets(TDC& dc, bool erase, TRect& rect);
    // Gives every gadget its bounds.
    virtual void TileGadgets();

    void EvLButtonDown(uint modKeys, TPoint& point);
    void EvLButtonDblClk(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    void EvMouseMove(uint modKeys, TPoint& point);
    void EvSize(uint sizeType, TSize& size);
    void EvSysColorChange();
    void EvTimer(uint timerId);
    void EvCancelMode();

    TTileDirection Direction = Horizontal;
    std::unique_ptr<TFont> Font;
    TGadget::TMargins Margins;
    int Spacing = 0;  // pixels between two neighbouring gadgets
    bool ShrinkWrapWidth = false;
    bool ShrinkWrapHeight = true;
    THintMode HintMode = PressHints;
    std::vector<std::unique_ptr<TGadget>> Gadgets;
    TGadget* Capture = nullptr;  // the gadget holding the mouse
    TGadget* AtMouse = nullptr;  // the gadget under the pointer
    bool Tracking = false;       // the window holds the mouse capture
    bool TimerOn = false;

  private:
    int IndexOf(const TGadget& gadget) const;
    void DetachAll();
    // Enter / leave notifications for the gadget now under the point.
    void TrackPointer(uint modKeys, const TPoint& point);
    void UpdateCapture();
    TSize LastDesired;

    DECLARE_RESPONSE_TABLE(TGadgetWindow);
};
