// A memory DC with its own bitmap, for the GDI tests.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/dc.h"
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

// Fills the canvas with pixels of a seeded pseudo-random sequence (black and white on a
// monochrome canvas).
inline void FillNoise(Canvas& cv, std::uint32_t seed) {
    platform::gdi::Bitmap* b = platform::gdi::FindBitmap(cv.bmp);
    std::uint32_t state = seed;
    for (platform::gdi::Pixel& p : b->pixels) {
        state = state * 1664525u + 1013904223u;
        platform::gdi::Pixel v = (state >> 8) & 0xFFFFFFu;
        p = b->Mono() ? ((v & 0x100u) ? platform::gdi::kWhitePixel : platform::gdi::kBlackPixel)
                      : v;
    }
}

// The first pixel at which two canvases of one size differ, or empty when none does.
inline std::string FirstDifference(const Canvas& got, const Canvas& want) {
    const std::vector<platform::gdi::Pixel>& a = platform::gdi::FindBitmap(got.bmp)->pixels;
    const std::vector<platform::gdi::Pixel>& b = platform::gdi::FindBitmap(want.bmp)->pixels;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            std::ostringstream os;
            os << "at " << int(i) % got.w << "," << int(i) / got.w << std::hex << ": got 0x" << a[i]
               << ", want 0x" << b[i];
            return os.str();
        }
    }
    return {};
}

// Two canvases of one size and depth that a fast path and its reference draw on alike: on the
// canvases' own DCs, or on window-like DCs that draw at an offset inside a visible region.
struct CanvasPair {
    Canvas fast, ref;
    HDC fastDC, refDC;
    bool windowDC;

    CanvasPair(int w, int h, int bits, bool windowLike)
        : fast(w, h, bits), ref(w, h, bits), windowDC(windowLike) {
        fastDC = fast.dc;
        refDC = ref.dc;
        if (windowDC) {
            const platform::gdi::Region visible = platform::gdi::Region::FromRects(
                {RECT{0, 0, 26, 26}, RECT{26, 4, 40, 15}, RECT{30, 15, 36, 26}});
            constexpr POINT kSurfaceOffset{4, -3};
            fastDC = platform::gdi::CreateSurfaceDC(platform::gdi::FindBitmap(fast.bmp),
                                                    kSurfaceOffset, visible);
            refDC = platform::gdi::CreateSurfaceDC(platform::gdi::FindBitmap(ref.bmp),
                                                   kSurfaceOffset, visible);
        }
    }
    ~CanvasPair() {
        if (windowDC) {
            DeleteDC(fastDC);
            DeleteDC(refDC);
        }
    }
    CanvasPair(const CanvasPair&) = delete;
    CanvasPair& operator=(const CanvasPair&) = delete;
};

}  // namespace gdi_test
