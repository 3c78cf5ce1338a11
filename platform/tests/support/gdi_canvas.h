// A memory DC with its own bitmap, for the GDI tests.
#pragma once

#include <functional>
#include <vector>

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

// Clip regions the fast paths are compared under (a null handle: no clip region).
struct ClipCase {
    const char* name;
    std::function<HRGN()> make;  // null handle: no clip region
};

inline const std::vector<ClipCase>& Clips() {
    static const std::vector<ClipCase> cases = {
        {"none", [] { return HRGN(nullptr); }},
        {"rectangle", [] { return CreateRectRgn(5, 3, 31, 20); }},
        {"ring and square",
         [] {
             HRGN r = CreateRectRgn(1, 2, 29, 24);
             HRGN hole = CreateRectRgn(6, 7, 17, 15);
             HRGN extra = CreateRectRgn(33, 0, 38, 9);
             CombineRgn(r, r, hole, RGN_DIFF);
             CombineRgn(r, r, extra, RGN_OR);
             DeleteObject(hole);
             DeleteObject(extra);
             return r;
         }},
        {"ellipse", [] { return CreateEllipticRgn(0, 0, 39, 25); }},
        {"empty", [] { return CreateRectRgn(0, 0, 0, 0); }},
    };
    return cases;
}

}  // namespace gdi_test
