// TEqBase: a horizontal slider whose thumb is a sprite over a background picture. Positions
// map linearly onto the coordinates the thumb's hot spot can take; a click anywhere jumps the
// thumb there and a drag follows the mouse pixel by pixel.
#pragma once

#include <memory>

#include "scenekit/bmp.h"
#include "scenekit/line_ctl.h"
#include "scenekit/sprite_backgrounds.h"

class TModule;

class TEqBase : public TLineCtl {
  public:
    TEqBase(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, int enabledThumb,
            int disabledThumb, int focusedThumb, int maskThumb, int initialPosition,
            const TRange<int>& positionRange, TModule* module);
    ~TEqBase() override;

    void SetupWindow() override;
    // The point at which the thumb is drawn for coordinate c.
    virtual TPoint PointFromCoord(int c) const = 0;
    // The coordinate a mouse point selects.
    virtual int CoordFromPoint(const TPoint& point) const = 0;
    // Paints the picture behind the thumb.
    virtual void DrawBackground(TDC& dc) const = 0;

    void PaintBackground(TDC& dc) override;
    void Draw(TDC& dc, int c) override;
    void ShowFocused(TDC& dc) override;
    void ShowEnabled(TDC& dc) override;
    void ShowDisabled(TDC& dc) override;
    void ShowHidden(TDC& dc) override;
    TRange<int> GetPosRange() const override { return positionRange; }
    int CoordFromPos(int pos) const override;
    int PosFromCoord(int c) const override;
    void MouseButtonDown(const TPoint& point) override;
    void MouseMove(const TPoint& point) override;

    // Shows bitmap id of the module as the thumb.
    void ChangeThumb(TDC& dc, int id);

    const TRange<int>& GetCoordRange() const { return coordRange; }
    const TExSpriteOnBitmap& GetThumb() const { return thumb; }
    int GetThumbId() const { return thumbId; }

  protected:
    short enabledThumb;
    short disabledThumb;
    short focusedThumb;
    TModule* module;
    TExSpriteOnBitmap thumb;
    std::unique_ptr<TBmp> background;
    TRange<int> positionRange;
    TRange<int> coordRange{0, 0};
    int thumbId;
};
