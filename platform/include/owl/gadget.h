// TGadget: a rectangular item of a gadget window (a control bar or a status bar) that paints
// itself and answers the mouse; TSeparatorGadget: empty space between gadgets.
//
// Coordinates: a gadget's bounds are in its window's client coordinates; painting, hit testing
// and the mouse functions use the gadget's own coordinates (0, 0 at the top-left of its bounds).
#pragma once

#include "owl/dc.h"
#include "owl/geometry.h"
#include "win/windows.h"

using uint = unsigned int;

class TGadgetWindow;

class TGadget {
  public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    struct TBorders {
        uint Left = 0;
        uint Right = 0;
        uint Top = 0;
        uint Bottom = 0;
    };

    struct TMargins {
        // LayoutUnits are an eighth of the window font's height; BorderUnits the width of a
        // window border.
        enum TUnits { Pixels, LayoutUnits, BorderUnits };
        TMargins() = default;
        TMargins(TUnits units, int left, int right, int top, int bottom)
            : Units(units), Left(left), Right(right), Top(top), Bottom(bottom) {}
        TUnits Units = Pixels;
        int Left = 0;
        int Right = 0;
        int Top = 0;
        int Bottom = 0;
    };

    explicit TGadget(int id = 0, TBorderStyle borderStyle = None);
    // A gadget still in a window takes itself out first.
    virtual ~TGadget();
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return Id; }
    TGadgetWindow* GetGadgetWindow() const { return Window; }

    // Borders are in border units (window border widths).
    void SetBorders(const TBorders& borders);
    const TBorders& GetBorders() const { return Borders; }
    void SetMargins(const TMargins& margins);
    const TMargins& GetMargins() const { return Margins; }
    // Also sets the borders that the style needs (1, Embossed 2; None 0).
    void SetBorderStyle(TBorderStyle borderStyle);
    TBorderStyle GetBorderStyle() const { return BorderStyle; }

    const TRect& GetBounds() const { return Bounds; }
    virtual void SetBounds(const TRect& rect);
    // A shrink-wrapped direction takes the size the contents need; the others the size given
    // with SetSize (or, for the height of a horizontal window's gadget, the window's height).
    void SetShrinkWrap(bool shrinkWrapWidth, bool shrinkWrapHeight);
    bool GetShrinkWrapWidth() const { return ShrinkWrapWidth; }
    bool GetShrinkWrapHeight() const { return ShrinkWrapHeight; }
    void SetSize(const TSize& size);
    // The size the gadget wants: borders and margins around what the contents need.
    virtual void GetDesiredSize(TSize& size);
    // Borders plus margins on each side, in pixels.
    void GetOuterSizes(int& left, int& right, int& top, int& bottom) const;
    // The rectangle inside borders and margins, in the gadget's coordinates.
    void GetInnerRect(TRect& rect) const;

    virtual void SetEnabled(bool enabled);
    bool GetEnabled() const { return Enabled; }
    // Called in idle processing: asks the frame whether the gadget's command is available.
    virtual void CommandEnable();
    virtual void SysColorChange();

    // Repaints the gadget (or a rectangle in its coordinates) at the next paint.
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    // Paints what is invalid now.
    void Update();

    // The point (in the gadget's coordinates) belongs to the gadget.
    virtual bool PtIn(const TPoint& point) const;

    // Takes all the width (or height, when vertical) that the other gadgets leave.
    bool WideAsPossible = false;
    // Painting is clipped to the bounds.
    bool Clip = false;

  protected:
    // The gadget went into a window / came out of it.
    virtual void Inserted();
    virtual void Removed();

    virtual void Paint(TDC& dc);
    virtual void PaintBorder(TDC& dc);

    // Mouse messages in the gadget's coordinates. A gadget gets the moves while it holds the
    // window's capture (TGadgetWindow::GadgetSetCapture); otherwise enter, move and leave as the
    // pointer crosses it, and the button-down when it is enabled.
    virtual void MouseEnter(uint modKeys, TPoint& point);
    virtual void MouseMove(uint modKeys, TPoint& point);
    virtual void MouseLeave(uint modKeys, TPoint& point);
    virtual void LButtonDown(uint modKeys, TPoint& point);
    virtual void LButtonUp(uint modKeys, TPoint& point);
    // The window's gadget timer elapsed while this gadget holds the capture.
    virtual void TimerTick();

    // A border unit, a layout unit or a margin value in pixels.
    int BorderWidth() const;
    int MarginPixels(int value) const;

    TGadgetWindow* Window = nullptr;
    TRect Bounds;
    TBorderStyle BorderStyle = None;
    TBorders Borders;
    TMargins Margins;
    bool ShrinkWrapWidth = true;
    bool ShrinkWrapHeight = true;
    TSize FixedSize;
    bool Enabled = true;
    int Id = 0;

  private:
    friend class TGadgetWindow;
};

// Empty space of the given size (in border units) in both directions; it is disabled and never
// takes the mouse.
class TSeparatorGadget : public TGadget {
  public:
    explicit TSeparatorGadget(int size = 6);

    void GetDesiredSize(TSize& size) override;
    bool PtIn(const TPoint& point) const override;

  protected:
    int Size;
};
