// Read access to bitmap pixels for tests and tools.
#include "platform/gdi_access.h"

#include "gdi/dc.h"

namespace platform {

namespace {

// The view borrows the bitmap's own pixel storage, so it is good only while that bitmap lives and
// its pixels are not resized. A null bitmap gives a default view.
BitmapView ViewOf(const gdi::Bitmap* b) {
    BitmapView v;
    if (!b)
        return v;
    v.pixels = std::span<const std::uint32_t>(b->pixels.data(), b->pixels.size());
    v.width = b->width;
    v.height = b->height;
    v.bitsPixel = b->bitsPixel;
    return v;
}

}  // namespace

BitmapView BitmapPixels(HBITMAP bmp) {
    return ViewOf(gdi::FindBitmap(bmp));
}

BitmapView DCSurfacePixels(HDC hdc) {
    const gdi::DeviceContext* dc = gdi::FindDC(hdc);
    return ViewOf(dc ? dc->Surface() : nullptr);
}

COLORREF BitmapPixel(HBITMAP bmp, int x, int y) {
    const gdi::Bitmap* b = gdi::FindBitmap(bmp);
    // An unknown handle and a point outside the bitmap give the same answer.
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return 0xFFFFFFFFu;
    return gdi::ToColorRef(b->Row(y)[x]);
}

}  // namespace platform
