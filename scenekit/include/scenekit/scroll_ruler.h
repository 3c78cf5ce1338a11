// TScrollRuler: a ruler tape dragged under a fixed pointer at the control's centre. The tape
// shows the whole ruler through a window of the control's width; dragging it one pixel moves it
// one ruler pixel, so that the mark of the current position always lies under the pointer.
#pragma once

#include "scenekit/bmp_scroll.h"
#include "scenekit/bmp_transparent.h"
#include "scenekit/line_ctl.h"

class THRuler;

// Bitmap ids of the tape pointer (resources of scenekit itself), 7 x 5.
enum : int {
    IDB_BAND_POINTER_ENABLED = 27200,
    IDB_BAND_POINTER_FOCUSED = 27201,
    IDB_BAND_POINTER_DISABLED = 27202,
    IDB_BAND_POINTER_MASK = 27203,  // monochrome, set bits transparent
};

class TScrollRuler : public TLineCtl {
  public:
    // The ruler is not owned and must outlive the control. The window is 18 pixels high.
    TScrollRuler(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, double value,
                 THRuler* ruler);
    ~TScrollRuler() override;

    // The tape bitmap's size and the size of its visible window for a control of rect.
    static TSize GetRulerSize(const THRuler* ruler, const TRect& rect);
    static TSize GetZoomSize(const THRuler* ruler, const TRect& rect);

    double GetValue() const;
    TRange<int> GetPosRange() const override;
    int CoordFromPos(int pos) const override;
    int PosFromCoord(int c) const override;

    // Narrows the ruler's range within the values of construction and redraws the tape; the
    // position is clamped into it (with EventMove when the window exists).
    void SetRange(double min, double max);
    // Draws the ruler into the tape bitmap.
    void SetBmpFromRuler();
    void Draw(TDC& dc, int x) override;

    void MouseButtonDown(const TPoint& point) override;
    void MouseMove(const TPoint& point) override;
    void MouseButtonUp(const TPoint& point) override;

    void SetupWindow() override;

    const TScrollBmp& GetTape() const { return tape; }
    const THRuler* GetRuler() const { return ruler; }
    int GetPointerId() const { return pointerId; }

  protected:
    void PaintBackground(TDC& dc) override;
    void ShowHidden(TDC& dc) override;
    void ShowFocused(TDC& dc) override;
    void ShowEnabled(TDC& dc) override;
    void ShowDisabled(TDC& dc) override;
    // Replaces the pointer's picture by bitmap id (the mask stays) and draws the pointer.
    void ChangePointer(TDC& dc, int id);

  private:
    TPoint PointerSpot() const;

    TTranBmp pointer;
    THRuler* ruler;
    TScrollBmp tape;
    short lastX = 0;
    double lowestValue;
    double highestValue;
    int pointerId = IDB_BAND_POINTER_ENABLED;
};
