// GDI objects behind the handles: pens, brushes, fonts, bitmaps, regions, palettes, icons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gdi/region.h"
#include "win/wingdi.h"

namespace platform::text {
struct RealizedFont;  // the renderer's face at a size, made on first use
}

namespace platform::gdi {

enum class Kind { Pen, Brush, Font, Bitmap, Region, Palette, Icon, DC };

struct GdiObject {
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    Kind kind;
    bool stock = false;  // stock objects are never deleted
};

// Pixels are 0x00RRGGBB (XRGB8888); COLORREF is 0x00BBGGRR.
using Pixel = std::uint32_t;
constexpr Pixel ToPixel(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ToColorRef(Pixel p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}
constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;

// The colour a monochrome surface takes for a colour: white when it is bright.
constexpr Pixel MonoOf(COLORREF c) {
    unsigned lum = GetRValue(c) * 30u + GetGValue(c) * 59u + GetBValue(c) * 11u;
    return lum >= 12800u ? kWhitePixel : kBlackPixel;
}

struct Bitmap : GdiObject {
    Bitmap(int w, int h, int bits)
        : GdiObject(Kind::Bitmap),
          width(w),
          height(h),
          bitsPixel(bits),
          pixels(std::size_t(w) * std::size_t(h), kBlackPixel) {}
    int width;
    int height;
    int bitsPixel;              // 1 (monochrome: pixels are kBlackPixel or kWhitePixel) or 32
    std::vector<Pixel> pixels;  // row-major, top row first
    HDC selectedIn = nullptr;   // a bitmap is selected into at most one memory DC

    bool Mono() const { return bitsPixel == 1; }
    Pixel* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const Pixel* Row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
};

struct Pen : GdiObject {
    Pen() : GdiObject(Kind::Pen) {}
    LOGPEN lp{};
};

struct Brush : GdiObject {
    Brush() : GdiObject(Kind::Brush) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    // BS_PATTERN: the 8 x 8 pattern copied at creation; a monochrome pattern takes the DC's
    // text colour for 0 and background colour for 1 when drawn.
    bool patternMono = false;
    Pixel pattern[8][8]{};
    HBITMAP patternBitmap = nullptr;  // as given to CreatePatternBrush, for GetObject
};

struct Font : GdiObject {
    Font() : GdiObject(Kind::Font) {}
    LOGFONT lf{};
    std::shared_ptr<text::RealizedFont> realized;
};

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(Kind::Region) {}
    Region rgn;
};

struct Palette : GdiObject {
    Palette() : GdiObject(Kind::Palette) {}
    std::vector<PALETTEENTRY> entries;
};

struct Icon : GdiObject {
    Icon() : GdiObject(Kind::Icon) {}
    bool isIcon = true;
    int width = 0;
    int height = 0;
    POINT hotSpot{0, 0};
    std::unique_ptr<Bitmap> mask;   // AND mask, monochrome: white keeps the screen
    std::unique_ptr<Bitmap> color;  // XOR picture, colour
};

// The one table of GDI handles (objects, icons and DCs share it).
std::uintptr_t AddObject(std::unique_ptr<GdiObject> obj);
GdiObject* FindObject(const void* handle);
std::unique_ptr<GdiObject> RemoveObject(const void* handle);

template <class T>
T* Find(const void* handle, Kind kind) {
    GdiObject* o = FindObject(handle);
    return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}
inline Pen* FindPen(const void* h) {
    return Find<Pen>(h, Kind::Pen);
}
inline Brush* FindBrush(const void* h) {
    return Find<Brush>(h, Kind::Brush);
}
inline Font* FindFont(const void* h) {
    return Find<Font>(h, Kind::Font);
}
inline Bitmap* FindBitmap(const void* h) {
    return Find<Bitmap>(h, Kind::Bitmap);
}
inline RegionObject* FindRegion(const void* h) {
    return Find<RegionObject>(h, Kind::Region);
}
inline Palette* FindPalette(const void* h) {
    return Find<Palette>(h, Kind::Palette);
}
inline Icon* FindIcon(const void* h) {
    return Find<Icon>(h, Kind::Icon);
}

template <class H>
H HandleOf(std::uintptr_t v) {
    return reinterpret_cast<H>(v);
}

// Adds an object to the table and returns its handle as the given handle type.
template <class H, class T>
H AddHandle(std::unique_ptr<T> obj) {
    return HandleOf<H>(AddObject(std::move(obj)));
}

// The largest bitmap accepted (in pixels); larger requests fail instead of exhausting memory.
constexpr long long kMaxBitmapPixels = 1LL << 26;
constexpr bool ValidBitmapSize(long long w, long long h) {
    return w > 0 && h > 0 && w <= 65535 && h <= 65535 && w * h <= kMaxBitmapPixels;
}

// The 1 x 1 monochrome bitmap that a new memory DC holds (a stock object).
HBITMAP DefaultBitmap();

// Bytes of one row of GetBitmapBits data: WORD aligned.
constexpr int BitmapWidthBytes(int width, int bitsPixel) {
    return bitsPixel == 1 ? ((width + 15) / 16) * 2 : width * 4;
}

}  // namespace platform::gdi
