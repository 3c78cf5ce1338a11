// TScrollBmp: a large picture seen through a smaller view that can be scrolled. The zoom
// origin is the picture pixel at the view's top-left.
#pragma once

#include "scenekit/bmp.h"

class TScrollBmp : public TBmp {
  public:
    // A view size of (0, 0) shows the whole picture, as a plain TBmp.
    TScrollBmp(int resId, HINSTANCE instance, const TSize& view = TSize());
    TScrollBmp(const TBitmap& bitmap, const TSize& view = TSize());
    explicit TScrollBmp(const TSize& size, const TSize& view = TSize());

    // Both coordinates go to 0 when either is negative, and both to their limits when either
    // passes its limit (the view stays inside the picture).
    void SetZoomOrg(int x, int y);
    const TPoint& GetZoomOrg() const { return zoomOrg; }
    // Keeps the zoom origin inside the picture for the new view.
    void SetViewSize(const TSize& view);
    const TSize& GetViewSize() const { return viewSize; }

    // Part r of the view (picture coordinates of the view) with the hot spot at at.
    void Draw(TDC& dc, const TPoint at, const TRect part) const override;
    // The view's rectangle when its hot spot is at at.
    TRect GetBounds(const TPoint at) const override;

  private:
    TSize viewSize;
    TPoint zoomOrg;
};
