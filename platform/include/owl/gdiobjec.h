// GDI object classes: pens, brushes, fonts, bitmaps, regions, palettes, icons and cursors over
// their handles, and the device-independent bitmap TDib. An object either owns its handle (and
// deletes it when destroyed) or borrows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "owl/color.h"
#include "owl/except.h"
#include "owl/geometry.h"
#include "owl/resid.h"
#include "win/windows.h"

class TDC;
class TDib;
class TModule;

enum TAutoDelete { NoAutoDelete, AutoDelete };

// A GDI object could not be made (a bad resource, file or argument).
class TXGdi : public TXOwl {
  public:
    explicit TXGdi(const std::string& msg);
};

class TGdiObject {
  public:
    virtual ~TGdiObject();
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;

    HGDIOBJ GetHandle() const { return Handle; }
    operator HGDIOBJ() const { return Handle; }
    bool IsOwned() const { return ShouldDelete; }
    int GetObject(int count, void* object) const { return ::GetObject(Handle, count, object); }
    bool operator==(const TGdiObject& other) const { return Handle == other.Handle; }

  protected:
    TGdiObject() = default;
    TGdiObject(HGDIOBJ handle, TAutoDelete autoDelete)
        : Handle(handle), ShouldDelete(autoDelete == AutoDelete) {}
    // Takes a newly made handle (owned); throws TXGdi when it is null.
    void Adopt(HGDIOBJ handle, const char* what);

    HGDIOBJ Handle = nullptr;
    bool ShouldDelete = true;
};

class TPen : public TGdiObject {
  public:
    explicit TPen(TColor color, int width = 1, int style = PS_SOLID);
    explicit TPen(const LOGPEN& logPen);
    explicit TPen(const LOGPEN* logPen);
    TPen(HPEN handle, TAutoDelete autoDelete = NoAutoDelete);
    // A new pen like the other one.
    TPen(const TPen& other);

    operator HPEN() const { return static_cast<HPEN>(Handle); }
    bool GetObject(LOGPEN& logPen) const;
};

class TBitmap;

class TBrush : public TGdiObject {
  public:
    explicit TBrush(TColor color);
    TBrush(TColor color, int hatchStyle);
    explicit TBrush(const TBitmap& pattern);
    explicit TBrush(const LOGBRUSH& logBrush);
    TBrush(HBRUSH handle, TAutoDelete autoDelete = NoAutoDelete);
    TBrush(const TBrush& other);

    operator HBRUSH() const { return static_cast<HBRUSH>(Handle); }
    bool GetObject(LOGBRUSH& logBrush) const;
};

class TFont : public TGdiObject {
  public:
    explicit TFont(const char* facename = nullptr, int height = 0, int width = 0,
                   int escapement = 0, int orientation = 0, int weight = FW_NORMAL,
                   BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE, BYTE italic = false,
                   BYTE underline = false, BYTE strikeout = false, BYTE charSet = DEFAULT_CHARSET,
                   BYTE outputPrecision = OUT_DEFAULT_PRECIS,
                   BYTE clipPrecision = CLIP_DEFAULT_PRECIS, BYTE quality = DEFAULT_QUALITY);
    // The CreateFont argument order.
    TFont(int height, int width, int escapement = 0, int orientation = 0, int weight = FW_NORMAL,
          BYTE italic = false, BYTE underline = false, BYTE strikeout = false,
          BYTE charSet = DEFAULT_CHARSET, BYTE outputPrecision = OUT_DEFAULT_PRECIS,
          BYTE clipPrecision = CLIP_DEFAULT_PRECIS, BYTE quality = DEFAULT_QUALITY,
          BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE, const char* facename = nullptr);
    explicit TFont(const LOGFONT& logFont);
    explicit TFont(const LOGFONT* logFont);
    TFont(HFONT handle, TAutoDelete autoDelete = NoAutoDelete);
    TFont(const TFont& other);

    operator HFONT() const { return static_cast<HFONT>(Handle); }
    bool GetObject(LOGFONT& logFont) const;
    int GetHeight() const;
};

class TPalette : public TGdiObject {
  public:
    explicit TPalette(const LOGPALETTE& logPalette);
    explicit TPalette(const LOGPALETTE* logPalette);
    TPalette(const PALETTEENTRY* entries, int count);
    TPalette(HPALETTE handle, TAutoDelete autoDelete = NoAutoDelete);

    operator HPALETTE() const { return static_cast<HPALETTE>(Handle); }
    // Number of entries (accepted; palettes do not change drawing).
    int GetNumEntries() const;
};

class TBitmap : public TGdiObject {
  public:
    // A bitmap resource of a module; throws TXGdi when there is none.
    TBitmap(HINSTANCE instance, TResId resId);
    TBitmap(const TModule& module, TResId resId);
    TBitmap(int width, int height, BYTE planes = 1, BYTE bitCount = 1, const void* bits = nullptr);
    explicit TBitmap(const BITMAP& bitmap);
    // Compatible with the DC, black: colour for a window or screen DC, monochrome for a
    // memory DC that still holds its initial bitmap, as on Windows.
    TBitmap(const TDC& dc, int width, int height, bool discardable = false);
    // The DIB converted to a screen-compatible bitmap.
    explicit TBitmap(const TDib& dib);
    TBitmap(HBITMAP handle, TAutoDelete autoDelete = NoAutoDelete);
    // A new bitmap with the same size, format and pixels.
    TBitmap(const TBitmap& other);

    operator HBITMAP() const { return static_cast<HBITMAP>(Handle); }
    bool GetObject(BITMAP& bitmap) const;
    int Width() const;
    int Height() const;
    TSize Size() const { return TSize(Width(), Height()); }
    int Planes() const;
    int BitsPixel() const;
    long GetBitmapBits(long count, void* bits) const;
    long SetBitmapBits(long count, const void* bits);
};

class TRegion : public TGdiObject {
  public:
    enum TEllipse { Ellipse };

    // Empty.
    TRegion();
    explicit TRegion(const TRect& rect);
    TRegion(const TRect& rect, TEllipse);
    TRegion(const TPoint* points, int count, int fillMode = ALTERNATE);
    TRegion(HRGN handle, TAutoDelete autoDelete = NoAutoDelete);
    TRegion(const TRegion& other);

    operator HRGN() const { return static_cast<HRGN>(Handle); }

    void SetRectRgn(const TRect& rect);
    bool Contains(const TPoint& point) const;
    bool Touches(const TRect& rect) const;
    bool GetRgnBox(TRect& box) const;
    TRect GetRgnBox() const;
    bool operator==(const TRegion& other) const;
    bool operator!=(const TRegion& other) const { return !(*this == other); }

    TRegion& operator=(const TRegion& source);
    // Offsets.
    TRegion& operator+=(const TSize& delta);
    TRegion& operator-=(const TSize& delta);
    // Combinations: += and |= union, -= difference, &= intersection, ^= exclusive or.
    TRegion& operator+=(const TRegion& region);
    TRegion& operator-=(const TRegion& region);
    TRegion& operator&=(const TRegion& region);
    TRegion& operator&=(const TRect& rect);
    TRegion& operator|=(const TRegion& region);
    TRegion& operator|=(const TRect& rect);
    TRegion& operator^=(const TRegion& region);
    TRegion& operator^=(const TRect& rect);

  private:
    TRegion& Combine(HRGN other, int mode);
};

// Icons and cursors are not GDI objects on Windows, but share the owning rule.
class TIcon {
  public:
    // A module's icon, or a stock icon (IDI_) with a null instance; throws TXGdi when missing.
    TIcon(HINSTANCE instance, TResId resId);
    TIcon(const TModule& module, TResId resId);
    TIcon(HICON handle, TAutoDelete autoDelete = NoAutoDelete);
    ~TIcon();
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    HICON GetHandle() const { return Handle; }
    operator HICON() const { return Handle; }
    bool IsOwned() const { return ShouldDelete; }

  private:
    HICON Handle = nullptr;
    bool ShouldDelete = false;
};

class TCursor {
  public:
    // A module's cursor, or a stock cursor (IDC_) with a null instance; throws TXGdi when
    // missing.
    TCursor(HINSTANCE instance, TResId resId);
    TCursor(const TModule& module, TResId resId);
    TCursor(HCURSOR handle, TAutoDelete autoDelete = NoAutoDelete);
    ~TCursor();
    TCursor(const TCursor&) = delete;
    TCursor& operator=(const TCursor&) = delete;

    HCURSOR GetHandle() const { return Handle; }
    operator HCURSOR() const { return Handle; }
    bool IsOwned() const { return ShouldDelete; }

  private:
    HCURSOR Handle = nullptr;
    bool ShouldDelete = false;
};

// A device-independent bitmap held in memory as BITMAPINFOHEADER, colour table and bits
// (1, 4, 8, 24 or 32 bits per pixel, BI_RGB). Resource and file constructors throw TXGdi for
// data that is not such a bitmap.
class TDib {
  public:
    TDib(HINSTANCE instance, TResId resId);
    TDib(const TModule& module, TResId resId);
    // A .bmp file.
    explicit TDib(const char* fileName);
    // A blank bitmap (all pixels 0, colours black) with bitCount bits per pixel.
    TDib(int width, int height, int bitCount);
    // The pixels of a bitmap as a 24-bit DIB.
    explicit TDib(const TBitmap& bitmap);
    // Parses packed DIB bytes (header, colours, bits); false leaves the DIB unchanged.
    static bool Parse(const void* data, std::size_t size, std::vector<std::uint8_t>& out);

    bool IsOk() const { return !data_.empty(); }
    int Width() const;
    int Height() const;
    TSize Size() const { return TSize(Width(), Height()); }
    int BitsPixel() const;
    int NumColors() const;
    uint Usage() const { return DIB_RGB_COLORS; }
    bool IsTopDown() const;

    const BITMAPINFO* GetInfo() const;
    const BITMAPINFOHEADER* GetInfoHeader() const;
    RGBQUAD* GetColors();
    const RGBQUAD* GetColors() const;
    void* GetBits();
    const void* GetBits() const;
    std::size_t BitsSize() const;

    TColor GetColor(int index) const;
    void SetColor(int index, TColor color);
    // The first colour table index with that colour, -1 when none.
    int FindColor(TColor color) const;

    // Pixel access with (0,0) at the top left. The value is the colour index for 1 to 8 bits
    // and 0x00RRGGBB otherwise; out-of-range reads give 0, writes are ignored.
    uint32_t GetPixelValue(int x, int y) const;
    void SetPixelValue(int x, int y, uint32_t value);
    TColor GetPixel(int x, int y) const;

    std::unique_ptr<TBitmap> ToBitmap() const;
    // Writes a .bmp file; false on failure.
    bool WriteFile(const char* fileName) const;

  private:
    std::uint8_t* RowPtr(int y);
    const std::uint8_t* RowPtr(int y) const;
    std::size_t Stride() const;
    std::vector<std::uint8_t> data_;
};
