#include "scenekit/bmp.h"

#include <utility>

#include "hostlink/bitmaps.h"
#include "owl/dc.h"

namespace {

// A copy of the bitmap; one selected into a DC (which no other DC may select) is copied through
// that DC.
std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap, const TMemoryDCx* selectedIn) {
    if (!selectedIn) {
        return std::make_unique<TBitmap>(bitmap);
    }
    BITMAP bm{};
    bitmap.GetObject(bm);
    auto copy = std::make_unique<TBitmap>(bm.bmWidth, bm.bmHeight, bm.bmPlanes, bm.bmBitsPixel);
    TMemoryDCx target(copy.get(), TPoint(0, 0));
    const TPoint corner = -selectedIn->GetViewportOrg();
    target.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, *selectedIn, corner.x, corner.y, SRCCOPY);
    return copy;
}

}  // namespace

TBmp::TBmp(int resId, HINSTANCE instance) : bitmap(MakeBitmap(instance, resId, 0)) {
    size = bitmap->Size();
}

TBmp::TBmp(const TBitmap& source) : bitmap(std::make_unique<TBitmap>(source)) {
    size = bitmap->Size();
}

TBmp::TBmp(const TSize& extent) : bitmap(MakeBitmap(extent, 0)) {
    size = bitmap->Size();
}

TBmp::TBmp(const TBmp& other)
    : size(other.size), hotSpot(other.hotSpot), bitmap(CopyOf(*other.bitmap, other.memDC.get())) {}

TBmp::~TBmp() {
    // The DC goes first: a bitmap still selected cannot be deleted.
    ReleaseDC();
}

void TBmp::Draw(TDC& dc, const TPoint at, const TRect part) const {
    const TPictureDC source(*this);
    dc.BitBlt(part + at, *source, part.TopLeft(), SRCCOPY);
}

TRect TBmp::GetBounds(const TPoint at) const {
    return TRect(at - TSize(hotSpot), size);
}

void TBmp::DrawWhole(TDC& dc, const TPoint& at) const {
    Draw(dc, at, GetBounds(TPoint(0, 0)));
}

void TBmp::GetImage(TDC& dc, const TPoint& at) {
    const TRect area = GetBounds(at);
    auto snapshot = std::make_unique<TBitmap>(dc, size.cx, size.cy);
    {
        TMemoryDC target(dc);
        target.SelectObject(*snapshot);
        target.BitBlt(0, 0, size.cx, size.cy, dc, area.left, area.top, SRCCOPY);
    }
    Set(std::move(snapshot));
}

void TBmp::Set(std::unique_ptr<TBitmap> newBitmap) {
    if (!newBitmap) {
        return;
    }
    if (memDC) {
        memDC->SelectObject(*newBitmap);
    }
    bitmap = std::move(newBitmap);
    size = bitmap->Size();
}

void TBmp::SetHotSpot(const TPoint& point) {
    hotSpot = point;
    if (memDC) {
        memDC->SetViewportOrg(hotSpot);
    }
}

TMemoryDCx* TBmp::CaptureDC() {
    ReleaseDC();
    memDC = std::make_unique<TMemoryDCx>(bitmap.get(), hotSpot);
    return memDC.get();
}

void TBmp::ReleaseDC() {
    memDC.reset();
}

TBmp::TPictureDC::TPictureDC(const TBmp& bmp) : dc_(bmp.memDC.get()) {
    if (!dc_) {
        own_ = std::make_unique<TMemoryDCx>(bmp.bitmap.get(), bmp.hotSpot);
        dc_ = own_.get();
    }
}
