// GDI object classes and TDib.
#include "owl/gdiobjec.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "owl/dc.h"
#include "owl/module.h"
#include "platform/paths.h"

TXGdi::TXGdi(const std::string& msg) : TXOwl(msg) {}

// ---- TGdiObject ---------------------------------------------------------------------------

TGdiObject::~TGdiObject() {
    if (Handle && ShouldDelete) {
        ::DeleteObject(Handle);
    }
}

// Common end of the creating constructors: a null handle becomes an exception, any other is owned
// and deleted by the destructor. It does not free an earlier handle, so it suits objects that hold
// none yet.
void TGdiObject::Adopt(HGDIOBJ handle, const char* what) {
    if (!handle) {
        throw TXGdi(std::string("Cannot create the ") + what);
    }
    Handle = handle;
    ShouldDelete = true;
}

// ---- TPen ---------------------------------------------------------------------------------

TPen::TPen(TColor color, int width, int style) {
    Adopt(::CreatePen(style, width, color), "pen");
}

TPen::TPen(const LOGPEN& logPen) {
    Adopt(::CreatePenIndirect(&logPen), "pen");
}

TPen::TPen(const LOGPEN* logPen) {
    if (!logPen) {
        throw TXGdi("Cannot create the pen");
    }
    Adopt(::CreatePenIndirect(logPen), "pen");
}

TPen::TPen(HPEN handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

// Builds a second GDI object from the description of the first. Sharing the handle would let two
// destructors delete it.
TPen::TPen(const TPen& other) : TGdiObject() {
    LOGPEN lp{};
    if (!other.GetObject(lp)) {
        throw TXGdi("Cannot copy the pen");
    }
    Adopt(::CreatePenIndirect(&lp), "pen");
}

// The call returns the number of bytes written, so anything but the full structure counts as
// failure.
bool TPen::GetObject(LOGPEN& logPen) const {
    return ::GetObject(Handle, sizeof logPen, &logPen) == int(sizeof logPen);
}

// ---- TBrush -------------------------------------------------------------------------------

TBrush::TBrush(TColor color) {
    Adopt(::CreateSolidBrush(color), "brush");
}

TBrush::TBrush(TColor color, int hatchStyle) {
    Adopt(::CreateHatchBrush(hatchStyle, color), "brush");
}

TBrush::TBrush(const TBitmap& pattern) {
    Adopt(::CreatePatternBrush(pattern), "brush");
}

TBrush::TBrush(const LOGBRUSH& logBrush) {
    Adopt(::CreateBrushIndirect(&logBrush), "brush");
}

TBrush::TBrush(HBRUSH handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

// As with pens, the copy is a new object made from the description, with a handle of its own.
TBrush::TBrush(const TBrush& other) : TGdiObject() {
    LOGBRUSH lb{};
    if (!other.GetObject(lb)) {
        throw TXGdi("Cannot copy the brush");
    }
    Adopt(::CreateBrushIndirect(&lb), "brush");
}

bool TBrush::GetObject(LOGBRUSH& logBrush) const {
    return ::GetObject(Handle, sizeof logBrush, &logBrush) == int(sizeof logBrush);
}

// ---- TFont --------------------------------------------------------------------------------

TFont::TFont(const char* facename, int height, int width, int escapement, int orientation,
             int weight, BYTE pitchAndFamily, BYTE italic, BYTE underline, BYTE strikeout,
             BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality) {
    // This constructor takes the face name and pitch early, CreateFont takes them last, so the
    // arguments are reordered here.
    Adopt(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeout,
                       charSet, outputPrecision, clipPrecision, quality, pitchAndFamily, facename),
          "font");
}

TFont::TFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
             BYTE underline, BYTE strikeout, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision,
             BYTE quality, BYTE pitchAndFamily, const char* facename) {
    // Here the parameters already come in CreateFont's own order.
    Adopt(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeout,
                       charSet, outputPrecision, clipPrecision, quality, pitchAndFamily, facename),
          "font");
}

TFont::TFont(const LOGFONT& logFont) {
    Adopt(::CreateFontIndirect(&logFont), "font");
}

TFont::TFont(const LOGFONT* logFont) {
    if (!logFont) {
        throw TXGdi("Cannot create the font");
    }
    Adopt(::CreateFontIndirect(logFont), "font");
}

TFont::TFont(HFONT handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

TFont::TFont(const TFont& other) : TGdiObject() {
    LOGFONT lf{};
    if (!other.GetObject(lf)) {
        throw TXGdi("Cannot copy the font");
    }
    Adopt(::CreateFontIndirect(&lf), "font");
}

bool TFont::GetObject(LOGFONT& logFont) const {
    return ::GetObject(Handle, sizeof logFont, &logFont) == int(sizeof logFont);
}

// Returns the sign as stored: a font made with -13 for character height gives -13, not 13. Zero
// means the font could not be read.
int TFont::GetHeight() const {
    LOGFONT lf{};
    return GetObject(lf) ? lf.lfHeight : 0;
}

// ---- TPalette -----------------------------------------------------------------------------

TPalette::TPalette(const LOGPALETTE& logPalette) {
    Adopt(::CreatePalette(&logPalette), "palette");
}

TPalette::TPalette(const LOGPALETTE* logPalette) {
    if (!logPalette) {
        throw TXGdi("Cannot create the palette");
    }
    Adopt(::CreatePalette(logPalette), "palette");
}

TPalette::TPalette(const PALETTEENTRY* entries, int count) {
    // The entry count is stored in a WORD, so anything above 65535 would be cut off.
    if (!entries || count <= 0 || count > 65535) {
        throw TXGdi("Cannot create the palette");
    }
    // LOGPALETTE already contains one entry, so the buffer has room for one more than needed.
    std::vector<std::uint8_t> buf(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * std::size_t(count));
    auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(count);
    std::memcpy(lp->palPalEntry, entries, sizeof(PALETTEENTRY) * std::size_t(count));
    Adopt(::CreatePalette(lp), "palette");
}

TPalette::TPalette(HPALETTE handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

// For a palette, GetObject writes the entry count as a WORD; failure gives 0.
int TPalette::GetNumEntries() const {
    WORD n = 0;
    return ::GetObject(Handle, sizeof n, &n) > 0 ? n : 0;
}

// ---- TBitmap ------------------------------------------------------------------------------

TBitmap::TBitmap(HINSTANCE instance, TResId resId) {
    HBITMAP h = ::LoadBitmap(instance, resId);
    if (!h) {
        throw TXGdi("Cannot load the bitmap resource");
    }
    Adopt(h, "bitmap");
}

TBitmap::TBitmap(const TModule& module, TResId resId) : TBitmap(module.GetInstance(), resId) {}

TBitmap::TBitmap(int width, int height, BYTE planes, BYTE bitCount, const void* bits) {
    Adopt(::CreateBitmap(width, height, planes, bitCount, bits), "bitmap");
}

TBitmap::TBitmap(const BITMAP& bitmap) {
    Adopt(::CreateBitmapIndirect(&bitmap), "bitmap");
}

// The format follows what is selected into `dc`: a fresh memory DC holds a monochrome bitmap, so
// it gives a monochrome result.
TBitmap::TBitmap(const TDC& dc, int width, int height, bool discardable) {
    Adopt(discardable ? ::CreateDiscardableBitmap(dc, width, height)
                      : ::CreateCompatibleBitmap(dc, width, height),
          "bitmap");
}

// Converts the DIB's pixels to a bitmap in the screen's format, so its depth may differ from the
// DIB's.
TBitmap::TBitmap(const TDib& dib) {
    if (!dib.IsOk()) {
        throw TXGdi("Cannot create the bitmap from an empty DIB");
    }
    TScreenDC screen;
    Adopt(::CreateDIBitmap(screen, dib.GetInfoHeader(), CBM_INIT, dib.GetBits(), dib.GetInfo(),
                           DIB_RGB_COLORS),
          "bitmap");
}

TBitmap::TBitmap(HBITMAP handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

// Makes an empty bitmap of the same size and format, then copies the pixels over. `other` must not
// be selected into another DC meanwhile, since a bitmap can be in one at a time.
TBitmap::TBitmap(const TBitmap& other) : TGdiObject() {
    BITMAP bm{};
    if (!other.GetObject(bm)) {
        throw TXGdi("Cannot copy the bitmap");
    }
    Adopt(::CreateBitmap(bm.bmWidth, bm.bmHeight, bm.bmPlanes, bm.bmBitsPixel, nullptr), "bitmap");
    // Copy through two memory DCs: the same format on both sides keeps every pixel.
    HDC src = ::CreateCompatibleDC(nullptr);
    HDC dst = ::CreateCompatibleDC(nullptr);
    // The previous objects are kept so that both bitmaps can be taken out again before the DCs are
    // deleted.
    HGDIOBJ oldSrc = ::SelectObject(src, other.Handle);
    HGDIOBJ oldDst = ::SelectObject(dst, Handle);
    ::BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
    ::SelectObject(src, oldSrc);
    ::SelectObject(dst, oldDst);
    ::DeleteDC(src);
    ::DeleteDC(dst);
}

bool TBitmap::GetObject(BITMAP& bitmap) const {
    return ::GetObject(Handle, sizeof bitmap, &bitmap) == int(sizeof bitmap);
}

// This and the next three read the BITMAP description anew on each call and give 0 when that
// fails.
int TBitmap::Width() const {
    BITMAP bm{};
    return GetObject(bm) ? bm.bmWidth : 0;
}

int TBitmap::Height() const {
    BITMAP bm{};
    return GetObject(bm) ? bm.bmHeight : 0;
}

int TBitmap::Planes() const {
    BITMAP bm{};
    return GetObject(bm) ? bm.bmPlanes : 0;
}

int TBitmap::BitsPixel() const {
    BITMAP bm{};
    return GetObject(bm) ? bm.bmBitsPixel : 0;
}

// `count` is in bytes, and the result is the number of bytes copied.
long TBitmap::GetBitmapBits(long count, void* bits) const {
    return ::GetBitmapBits(static_cast<HBITMAP>(Handle), LONG(count), bits);
}

long TBitmap::SetBitmapBits(long count, const void* bits) {
    return ::SetBitmapBits(static_cast<HBITMAP>(Handle), DWORD(count), bits);
}

// ---- TRegion ------------------------------------------------------------------------------

TRegion::TRegion() {
    Adopt(::CreateRectRgn(0, 0, 0, 0), "region");
}

TRegion::TRegion(const TRect& rect) {
    Adopt(::CreateRectRgnIndirect(&rect), "region");
}

// The unnamed TEllipse parameter carries no data; it selects this overload over the rectangle one.
TRegion::TRegion(const TRect& rect, TEllipse) {
    Adopt(::CreateEllipticRgnIndirect(&rect), "region");
}

TRegion::TRegion(const TPoint* points, int count, int fillMode) {
    Adopt(::CreatePolygonRgn(points, count, fillMode), "region");
}

TRegion::TRegion(HRGN handle, TAutoDelete autoDelete) : TGdiObject(handle, autoDelete) {}

TRegion::TRegion(const TRegion& other) : TGdiObject() {
    // CombineRgn needs an existing region as its target, so an empty one is made first and then
    // overwritten.
    Adopt(::CreateRectRgn(0, 0, 0, 0), "region");
    ::CombineRgn(*this, other, nullptr, RGN_COPY);
}

void TRegion::SetRectRgn(const TRect& rect) {
    ::SetRectRgn(*this, rect.left, rect.top, rect.right, rect.bottom);
}

bool TRegion::Contains(const TPoint& point) const {
    return ::PtInRegion(*this, point.x, point.y);
}

bool TRegion::Touches(const TRect& rect) const {
    return ::RectInRegion(*this, &rect);
}

// An empty region is not an error: the result is true and the box is empty.
bool TRegion::GetRgnBox(TRect& box) const {
    return ::GetRgnBox(*this, &box) != ERROR;
}

TRect TRegion::GetRgnBox() const {
    TRect box;
    GetRgnBox(box);
    return box;
}

bool TRegion::operator==(const TRegion& other) const {
    return ::EqualRgn(*this, other);
}

// Copies the shape into the region already held, so the handle and its ownership stay the same.
TRegion& TRegion::operator=(const TRegion& source) {
    if (this != &source) {
        ::CombineRgn(*this, source, nullptr, RGN_COPY);
    }
    return *this;
}

// With a TSize, += and -= move the region; with a TRegion, they add or cut away area.
TRegion& TRegion::operator+=(const TSize& delta) {
    ::OffsetRgn(*this, delta.cx, delta.cy);
    return *this;
}

TRegion& TRegion::operator-=(const TSize& delta) {
    ::OffsetRgn(*this, -delta.cx, -delta.cy);
    return *this;
}

// The region is both source and target, which CombineRgn permits, so no temporary is needed.
TRegion& TRegion::Combine(HRGN other, int mode) {
    ::CombineRgn(*this, *this, other, mode);
    return *this;
}

TRegion& TRegion::operator+=(const TRegion& region) {
    return Combine(region, RGN_OR);
}
TRegion& TRegion::operator-=(const TRegion& region) {
    return Combine(region, RGN_DIFF);
}
TRegion& TRegion::operator&=(const TRegion& region) {
    return Combine(region, RGN_AND);
}
TRegion& TRegion::operator|=(const TRegion& region) {
    return Combine(region, RGN_OR);
}
TRegion& TRegion::operator^=(const TRegion& region) {
    return Combine(region, RGN_XOR);
}
// The rectangle forms wrap `rect` in a temporary region, which lives until the operator has
// finished.
TRegion& TRegion::operator&=(const TRect& rect) {
    return *this &= TRegion(rect);
}
TRegion& TRegion::operator|=(const TRect& rect) {
    return *this |= TRegion(rect);
}
TRegion& TRegion::operator^=(const TRect& rect) {
    return *this ^= TRegion(rect);
}

// ---- TIcon and TCursor --------------------------------------------------------------------

// Icons and cursors loaded from resources are shared by the loader; only handles handed over
// with AutoDelete are destroyed.
TIcon::TIcon(HINSTANCE instance, TResId resId) : Handle(::LoadIcon(instance, resId)) {
    if (!Handle) {
        throw TXGdi("Cannot load the icon");
    }
}

TIcon::TIcon(const TModule& module, TResId resId) : TIcon(module.GetInstance(), resId) {}

TIcon::TIcon(HICON handle, TAutoDelete autoDelete)
    : Handle(handle), ShouldDelete(autoDelete == AutoDelete) {}

TIcon::~TIcon() {
    if (Handle && ShouldDelete) {
        ::DestroyIcon(Handle);
    }
}

TCursor::TCursor(HINSTANCE instance, TResId resId) : Handle(::LoadCursor(instance, resId)) {
    if (!Handle) {
        throw TXGdi("Cannot load the cursor");
    }
}

TCursor::TCursor(const TModule& module, TResId resId) : TCursor(module.GetInstance(), resId) {}

TCursor::TCursor(HCURSOR handle, TAutoDelete autoDelete)
    : Handle(handle), ShouldDelete(autoDelete == AutoDelete) {}

TCursor::~TCursor() {
    if (Handle && ShouldDelete) {
        ::DestroyCursor(Handle);
    }
}

// ---- TDib ---------------------------------------------------------------------------------

namespace {

// Keeps the size arithmetic within 32 bits: 32767 * 32767 pixels of 4 bytes are 4294705156 bytes,
// just below 2^32, so biSizeImage can hold the result.
constexpr std::uint32_t kMaxDibSide = 32767;

// DIB rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits need 30 bytes, and (240 + 31)
// / 32 * 4 gives 32.
std::size_t DibStride(int width, int bpp) {
    return ((std::size_t(width) * std::size_t(bpp) + 31) / 32) * 4;
}

bool ValidDepth(int bpp) {
    return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32;
}

}  // namespace

// Checks a packed DIB (header, colour table, bits) and copies it into one block with a plain
// BITMAPINFOHEADER. The accessors rely on that fixed layout. On failure `out` is left as it was.
bool TDib::Parse(const void* data, std::size_t size, std::vector<std::uint8_t>& out) {
    if (!data || size < sizeof(BITMAPINFOHEADER)) {
        return false;
    }
    BITMAPINFOHEADER h;
    // Copied out, because `data` need not be aligned for the structure.
    std::memcpy(&h, data, sizeof h);
    // Compressed images and other depths, such as 16 bits, are refused. The smallest LONG is
    // excluded as a height because its negation below would overflow.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > size || h.biPlanes != 1 ||
        h.biCompression != BI_RGB || !ValidDepth(h.biBitCount) || h.biWidth <= 0 ||
        h.biHeight == 0 || h.biHeight == std::numeric_limits<LONG>::min()) {
        return false;
    }
    std::uint32_t w = std::uint32_t(h.biWidth);
    std::uint32_t rows = std::uint32_t(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    if (w > kMaxDibSide || rows > kMaxDibSide) {
        return false;
    }
    std::size_t colors = 0;
    if (h.biBitCount <= 8) {
        std::size_t full = std::size_t(1) << h.biBitCount;
        // Zero in biClrUsed means a full table, so 4 bits give 16 entries; larger counts are
        // capped at that.
        colors = h.biClrUsed ? std::min<std::size_t>(h.biClrUsed, full) : full;
    }
    std::size_t stride = DibStride(int(w), h.biBitCount);
    std::size_t bitsSize = stride * rows;
    std::size_t colorBytes = colors * sizeof(RGBQUAD);
    // Subtracting step by step avoids wrap-around: biSize is known to fit in `size`, and the table
    // is known to fit before its bytes are taken off.
    if (size - h.biSize < colorBytes || size - h.biSize - colorBytes < bitsSize) {
        return false;
    }
    const auto* src = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint8_t> dib(sizeof(BITMAPINFOHEADER) + colorBytes + bitsSize);
    BITMAPINFOHEADER nh = h;
    // A longer header in the source is shortened to the basic one, and the colour count is written
    // out even where the source had 0, since GetBits() computes its offset from it.
    nh.biSize = sizeof(BITMAPINFOHEADER);
    nh.biClrUsed = DWORD(colors);
    nh.biClrImportant = 0;
    nh.biSizeImage = DWORD(bitsSize);
    std::memcpy(dib.data(), &nh, sizeof nh);
    std::memcpy(dib.data() + sizeof nh, src + h.biSize, colorBytes + bitsSize);
    // Built in a separate buffer first, so `out` changes only once all checks have passed.
    out = std::move(dib);
    return true;
}

TDib::TDib(HINSTANCE instance, TResId resId) {
    HRSRC res = ::FindResource(instance, resId, RT_BITMAP);
    HGLOBAL mem = res ? ::LoadResource(instance, res) : nullptr;
    const void* p = mem ? ::LockResource(mem) : nullptr;
    // A bitmap resource has no file header, so its data goes straight to Parse(), which copies it.
    // A failure at any of the three steps before leaves `p` null.
    if (!p || !Parse(p, ::SizeofResource(instance, res), data_)) {
        throw TXGdi("Cannot load the DIB resource");
    }
}

TDib::TDib(const TModule& module, TResId resId) : TDib(module.GetInstance(), resId) {}

TDib::TDib(const char* fileName) {
    std::string path = platform::ResolvePath(fileName ? fileName : "");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    BITMAPFILEHEADER fh{};
    // A file that cannot be opened leaves `bytes` empty and so ends here too.
    if (bytes.size() < sizeof fh) {
        throw TXGdi("Cannot read the DIB file " + path);
    }
    std::memcpy(&fh, bytes.data(), sizeof fh);
    if (fh.bfType != 0x4D42 || !Parse(bytes.data() + sizeof fh, bytes.size() - sizeof fh, data_)) {
        throw TXGdi("Not a device-independent bitmap: " + path);
    }
    // A file whose bits do not follow the colour table directly names their offset.
    DWORD fileHeaderSize = 0;  // unaligned in the file
    std::memcpy(&fileHeaderSize, bytes.data() + sizeof fh, sizeof fileHeaderSize);
    // Where Parse() took the bits from: with a 40-byte header and 256 colours that is 14 + 40 +
    // 1024 = 1078.
    std::size_t natural =
        sizeof fh + std::size_t(fileHeaderSize) + std::size_t(NumColors()) * sizeof(RGBQUAD);
    // The bits are copied again just when the named offset lies beyond that point and a whole
    // image still fits behind it; otherwise the ones from Parse() stay.
    if (fh.bfOffBits > natural && fh.bfOffBits <= bytes.size() &&
        bytes.size() - fh.bfOffBits >= BitsSize()) {
        std::memcpy(GetBits(), bytes.data() + fh.bfOffBits, BitsSize());
    }
}

TDib::TDib(int width, int height, int bitCount) {
    if (width <= 0 || height <= 0 || std::uint32_t(width) > kMaxDibSide ||
        std::uint32_t(height) > kMaxDibSide || !ValidDepth(bitCount)) {
        throw TXGdi("Bad DIB size or depth");
    }
    // Depths up to 8 bits get a full colour table, for example 16 entries at 4 bits; 24 and 32
    // bits get none.
    std::size_t colors = bitCount <= 8 ? std::size_t(1) << bitCount : 0;
    std::size_t bits = DibStride(width, bitCount) * std::size_t(height);
    // Zero fill makes all pixels 0 and all table entries black until SetColor() is used.
    data_.assign(sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD) + bits, 0);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    // A positive height means the bottom row is stored first; RowPtr() allows for that.
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(bits);
    h.biClrUsed = DWORD(colors);
    std::memcpy(data_.data(), &h, sizeof h);
}

TDib::TDib(const TBitmap& bitmap)
    : TDib(std::max(bitmap.Width(), 1), std::max(bitmap.Height(), 1), 24) {
    TScreenDC screen;
    auto* info = reinterpret_cast<BITMAPINFO*>(data_.data());
    // The result is the number of rows read, so 0 means failure. The target is 24 bits deep, so
    // there is no colour table to fill.
    if (::GetDIBits(screen, bitmap, 0, UINT(Height()), GetBits(), info, DIB_RGB_COLORS) == 0) {
        throw TXGdi("Cannot read the bitmap's pixels");
    }
    // GetDIBits may rewrite the header; keep ours consistent.
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(data_.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biClrUsed = 0;
}

int TDib::Width() const {
    return IsOk() ? GetInfoHeader()->biWidth : 0;
}

// The sign of biHeight gives the row order, not the size, so it is removed here; IsTopDown()
// reports it.
int TDib::Height() const {
    if (!IsOk())
        return 0;
    LONG h = GetInfoHeader()->biHeight;
    return h < 0 ? -h : h;
}

int TDib::BitsPixel() const {
    return IsOk() ? GetInfoHeader()->biBitCount : 0;
}

// Dependable as a table size because Parse() and the constructors store the real count in
// biClrUsed, with 0 for images without a table.
int TDib::NumColors() const {
    return IsOk() ? int(GetInfoHeader()->biClrUsed) : 0;
}

bool TDib::IsTopDown() const {
    return IsOk() && GetInfoHeader()->biHeight < 0;
}

const BITMAPINFO* TDib::GetInfo() const {
    return IsOk() ? reinterpret_cast<const BITMAPINFO*>(data_.data()) : nullptr;
}

const BITMAPINFOHEADER* TDib::GetInfoHeader() const {
    return IsOk() ? reinterpret_cast<const BITMAPINFOHEADER*>(data_.data()) : nullptr;
}

// Points into data_, directly behind the header; without a colour table the same address is
// already the first pixel byte.
RGBQUAD* TDib::GetColors() {
    return IsOk() ? reinterpret_cast<RGBQUAD*>(data_.data() + sizeof(BITMAPINFOHEADER)) : nullptr;
}

const RGBQUAD* TDib::GetColors() const {
    return IsOk() ? reinterpret_cast<const RGBQUAD*>(data_.data() + sizeof(BITMAPINFOHEADER))
                  : nullptr;
}

// The bits follow the header and the 4-byte table entries: 40 + 1024 = 1064 bytes in for 256
// colours.
void* TDib::GetBits() {
    return IsOk() ? data_.data() + sizeof(BITMAPINFOHEADER) + std::size_t(NumColors()) * 4
                  : nullptr;
}

const void* TDib::GetBits() const {
    return IsOk() ? data_.data() + sizeof(BITMAPINFOHEADER) + std::size_t(NumColors()) * 4
                  : nullptr;
}

// An empty DIB has width and depth 0 and so gives (0 + 31) / 32 * 4 = 0.
std::size_t TDib::Stride() const {
    return DibStride(Width(), BitsPixel());
}

std::size_t TDib::BitsSize() const {
    return Stride() * std::size_t(Height());
}

// An index outside the table gives black, as does any index in an image without a table.
TColor TDib::GetColor(int index) const {
    if (index < 0 || index >= NumColors()) {
        return TColor::Black;
    }
    const RGBQUAD& q = GetColors()[index];
    return TColor(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

void TDib::SetColor(int index, TColor color) {
    if (index < 0 || index >= NumColors()) {
        return;
    }
    RGBQUAD& q = GetColors()[index];
    q.rgbRed = color.Red();
    q.rgbGreen = color.Green();
    q.rgbBlue = color.Blue();
    q.rgbReserved = 0;
}

// Looks for an exact match and returns the lowest index; -1 means none, which includes images
// without a table.
int TDib::FindColor(TColor color) const {
    for (int i = 0; i < NumColors(); ++i) {
        if (GetColor(i) == color) {
            return i;
        }
    }
    return -1;
}

// `y` counts from the top. In a bottom-up image of height 10, y = 0 is stored row 9. There is no
// range check here; the pixel methods test the coordinates first.
const std::uint8_t* TDib::RowPtr(int y) const {
    int row = IsTopDown() ? y : Height() - 1 - y;
    return static_cast<const std::uint8_t*>(GetBits()) + Stride() * std::size_t(row);
}

std::uint8_t* TDib::RowPtr(int y) {
    return const_cast<std::uint8_t*>(static_cast<const TDib*>(this)->RowPtr(y));
}

// Gives the table index up to 8 bits and 0xRRGGBB above. Coordinates outside the image give 0,
// which is also a valid value.
uint32_t TDib::GetPixelValue(int x, int y) const {
    if (!IsOk() || x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return 0;
    }
    const std::uint8_t* r = RowPtr(y);
    switch (BitsPixel()) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 7 - 2 =
            // 5.
            return (r[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            // Two pixels share a byte, and the even x has the upper half.
            return (r[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
        case 8:
            return r[x];
        case 24: {
            const std::uint8_t* p = r + std::size_t(x) * 3;
            return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
        }
        // This is the 32-bit case; the fourth byte of the pixel is left out of the value.
        default: {
            const std::uint8_t* p = r + std::size_t(x) * 4;
            return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
        }
    }
}

// The counterpart of GetPixelValue(), with the same value format; points outside the image are
// ignored, and extra high bits of `value` are dropped.
void TDib::SetPixelValue(int x, int y, uint32_t value) {
    if (!IsOk() || x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    std::uint8_t* r = RowPtr(y);
    switch (BitsPixel()) {
        case 1: {
            // For x = 10 this is 0x80 >> 2 = 0x20; the other seven pixels in the byte keep their
            // values.
            std::uint8_t bit = std::uint8_t(0x80 >> (x % 8));
            r[x / 8] = (value & 1) ? (r[x / 8] | bit) : (r[x / 8] & ~bit);
            break;
        }
        case 4: {
            int shift = x % 2 ? 0 : 4;
            // Clears this pixel's half of the byte before setting it, so the neighbour in the
            // other half is preserved.
            r[x / 2] = std::uint8_t((r[x / 2] & ~(0xF << shift)) | ((value & 0xF) << shift));
            break;
        }
        case 8:
            r[x] = std::uint8_t(value);
            break;
        case 24:
        case 32: {
            // The step is 3 or 4 bytes; at 32 bits the fourth byte is not touched.
            std::uint8_t* p = r + std::size_t(x) * std::size_t(BitsPixel() / 8);
            p[0] = std::uint8_t(value);  // blue
            p[1] = std::uint8_t(value >> 8);
            p[2] = std::uint8_t(value >> 16);
            break;
        }
        default:
            break;
    }
}

TColor TDib::GetPixel(int x, int y) const {
    std::uint32_t v = GetPixelValue(x, y);
    // An empty DIB has depth 0 and also takes this path, where GetColor() finds no table and
    // returns black.
    if (BitsPixel() <= 8) {
        return GetColor(int(v));
    }
    return TColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

// The caller owns the result. An empty DIB makes the TBitmap constructor throw instead of giving
// null.
std::unique_ptr<TBitmap> TDib::ToBitmap() const {
    return std::make_unique<TBitmap>(*this);
}

bool TDib::WriteFile(const char* fileName) const {
    if (!IsOk() || !fileName) {
        return false;
    }
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfSize = DWORD(sizeof fh + data_.size());
    // The bits start behind both headers and the table, the same place the file constructor
    // computes as `natural`.
    fh.bfOffBits = DWORD(sizeof fh + sizeof(BITMAPINFOHEADER) + std::size_t(NumColors()) * 4);
    std::ofstream out(platform::TranslatePath(fileName), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fh), sizeof fh);
    // data_ already holds header, table and bits in file order, so one write is enough. If the
    // file could not be opened, both writes do nothing and the result is false.
    out.write(reinterpret_cast<const char*>(data_.data()), std::streamsize(data_.size()));
    return bool(out);
}
