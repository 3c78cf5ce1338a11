#include "scenekit/bmp_scroll.h"

#include <algorithm>

#include "owl/dc.h"

TScrollBmp::TScrollBmp(int resId, HINSTANCE instance, const TSize& view)
    : TBmp(resId, instance), viewSize(view) {}

TScrollBmp::TScrollBmp(const TBitmap& bitmap, const TSize& view) : TBmp(bitmap), viewSize(view) {}

TScrollBmp::TScrollBmp(const TSize& size, const TSize& view) : TBmp(size), viewSize(view) {}

void TScrollBmp::SetZoomOrg(int x, int y) {
    // A view larger than the picture has its origin at 0.
    const int maxX = std::max(0, Width() - viewSize.cx);
    const int maxY = std::max(0, Height() - viewSize.cy);
    if (x < 0 || y < 0) {
        zoomOrg = TPoint(0, 0);
    } else if (x > maxX || y > maxY) {
        zoomOrg = TPoint(maxX, maxY);
    } else {
        zoomOrg = TPoint(x, y);
    }
}

void TScrollBmp::SetViewSize(const TSize& view) {
    viewSize = view;
    const int maxX = std::max(0, Width() - viewSize.cx);
    const int maxY = std::max(0, Height() - viewSize.cy);
    zoomOrg = TPoint(std::min(zoomOrg.x, maxX), std::min(zoomOrg.y, maxY));
}

void TScrollBmp::Draw(TDC& dc, const TPoint at, const TRect part) const {
    if (viewSize == TSize(0, 0)) {
        TBmp::Draw(dc, at, part);
        return;
    }
    const TPictureDC picture(*this);
    dc.BitBlt(part + at, *picture, part.TopLeft() + TSize(zoomOrg), SRCCOPY);
}

TRect TScrollBmp::GetBounds(const TPoint at) const {
    if (viewSize == TSize(0, 0)) {
        return TBmp::GetBounds(at);
    }
    return TRect(at - TSize(GetHotSpot()), viewSize);
}
