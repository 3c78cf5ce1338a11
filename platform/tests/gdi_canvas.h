// A memory DC with its own bitmap, for the GDI tests.
#pragma once

#include <functional>

#include "gdi/objects.h"
#include "platform/gdi_access.h"
#include "win/windows.h"

namespace gdi_test {

struct Canvas {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ oldBmp = nullptr;
    int w, h;

    Canvas(int width, int height, int bits = 32) : w(width), h(height) {
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateBitmap(width, height, 1, UINT(bits), nullptr);
        oldBmp = SelectObject(dc, bmp);
    }
    ~Canvas() {
        SelectObject(dc, oldBmp);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The pixel as stored, regardless of the DC's origins and clip.
    COLORREF At(int x, int y) const { return platform::BitmapPixel(bmp, x, y); }
    // Writes a pixel directly, regardless of the DC's origins and clip.
    void Set(int x, int y, COLORREF c) {
        platform::gdi::Bitmap* b = platform::gdi::FindBitmap(bmp);
        b->Row(y)[x] = b->Mono() ? platform::gdi::MonoOf(c) : platform::gdi::ToPixel(c);
    }
    void Fill(COLORREF c) {
        Paint([c](int, int) { return c; });
    }
    // Sets every pixel from a function of its position.
    void Paint(const std::function<COLORREF(int, int)>& f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, f(x, y));
    }
};

}  // namespace gdi_test
