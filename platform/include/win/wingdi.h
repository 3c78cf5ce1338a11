// GDI: device contexts, drawing objects, bitmaps, regions, drawing and text.
#pragma once

#include "win/windef.h"

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

// Object types (GetObjectType).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

// Brush styles and hatches.
#define BS_SOLID 0
// These share the BS_ prefix with the button styles but are a separate set of values: BS_PATTERN
// and BS_AUTOCHECKBOX are both 3.
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_DIBPATTERN 5
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Binary raster operations.
#define R2_BLACK 1
// Each code minus one is a four-bit truth table indexed by pen bit * 2 + destination bit.
// R2_XORPEN is 7, so 6 = 0110 binary: the result is 1 where exactly one of the two is 1.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations (the high word's low byte is the truth table index).
#define SRCCOPY 0x00CC0020u
// The index follows from combining pattern 0xF0, source 0xCC and destination 0xAA with the wanted
// operation. SRCPAINT is source OR destination, 0xCC | 0xAA = 0xEE; SRCAND is 0xCC & 0xAA = 0x88.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
// Pattern OR inverted source OR destination: 0xF0 | 0x33 | 0xAA = 0xFB. Despite the PAT prefix it
// therefore needs a source, unlike PATCOPY and PATINVERT.
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Polygon fill and stretch modes.
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR

// Mapping modes (only MM_TEXT is supported).
#define MM_TEXT 1

// Region types and combine modes.
#define ERROR 0
// An empty region is a successful result and differs from ERROR, so a nonzero return does not mean
// that there is something to draw.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The order of the operands matters here: the result is the first region without the second.
// RGN_COPY takes the first region and ignores the second.
#define RGN_DIFF 4
#define RGN_COPY 5

// Text alignment.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// The alignments are fields, not independent bits: TA_CENTER (6) contains TA_RIGHT (2), and
// TA_BASELINE (24) contains TA_BOTTOM (8). Mask out the whole field and compare it; testing the
// TA_RIGHT bit alone would also match centred text.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// DrawText.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
// Vertical centring and bottom alignment take effect together with DT_SINGLELINE.
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
// Measures instead of drawing: the rectangle is adjusted to the size of the text.
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

// Fonts.
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define RUSSIAN_CHARSET 204
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
// The pitch occupies the low bits and the FF_ family the high four, so the two are ORed into one
// byte: VARIABLE_PITCH | FF_SWISS is 0x22.
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// The size includes the final NUL, which leaves 31 characters for the name.
#define LF_FACESIZE 32

// Device capabilities.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
// Colour depth is the product of BITSPIXEL and PLANES, so neither is enough alone on a planar
// device.
#define PLANES 14
#define NUMCOLORS 24
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define RASTERCAPS 38
#define SIZEPALETTE 104
#define RC_PALETTE 0x0100

// DIBs.
#define BI_RGB 0
#define DIB_RGB_COLORS 0
// With this usage the colour table holds WORD indices into the palette of the device context
// instead of RGBQUAD entries, which halves its size.
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04

struct LOGPEN {
    UINT lopnStyle;
    // The width is the x member; y carries no meaning.
    POINT lopnWidth;
    COLORREF lopnColor;
};
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    std::intptr_t lbHatch;  // hatch style, or the HBITMAP of a pattern brush
};
struct LOGFONT {
    // A positive height asks for the cell height, a negative one for the character height, which
    // is the cell without its internal leading. Zero selects a default size.
    LONG lfHeight;
    LONG lfWidth;
    // Angles are in tenths of a degree, counterclockwise: 900 is text running straight up.
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
struct TEXTMETRIC {
    // The height is ascent plus descent. Internal leading is already part of the ascent, while
    // external leading is not included, so the usual line spacing is tmHeight + tmExternalLeading.
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
};
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;  // bytes of one row of GetBitmapBits data (rows are WORD aligned)
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};
#pragma pack(push, 2)
// Two-byte packing keeps this at the 14 bytes it takes in a .bmp file. With natural alignment
// bfSize would move from offset 2 to 4, and a header read straight from a file would be garbled.
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // A positive height means that the bottom row comes first in the data, a negative one that the
    // top row does. DIB rows are padded to 4 bytes, unlike the WORD-aligned rows of BITMAP: three
    // 24-bit pixels take 9 bytes, stored as 12.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // Zero stands for the full table at depths up to 8 bits, such as 16 entries at 4 bits, so it
    // must be expanded before finding where the pixels start.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
// Blue comes first, the opposite of PALETTEENTRY and COLORREF, so entries cannot be copied between
// them without swapping red and blue.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // The array is declared with one entry but runs on for the whole colour table, so sizeof is
    // too small for most tables. With 16 colours the block needs 40 + 16 * 4 = 104 bytes.
    RGBQUAD bmiColors[1];
};
struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // This also extends past its declared length, to palNumEntries entries: 256 colours need 4 +
    // 256 * 4 = 1028 bytes.
    PALETTEENTRY palPalEntry[1];
};
struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

// Device contexts.
HDC CreateCompatibleDC(HDC hdc);
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init);
BOOL DeleteDC(HDC hdc);
int SaveDC(HDC hdc);
// Takes the level that SaveDC returned, or -1 for the latest save. Going back to an earlier level
// discards the ones saved after it.
BOOL RestoreDC(HDC hdc, int saved);
int GetDeviceCaps(HDC hdc, int index);
// Returns the object that was selected before. Keep it and select it again before deleting the new
// object, since an object should not be deleted while a device context holds it.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, void* out);
DWORD GetObjectType(HGDIOBJ obj);
BOOL UnrealizeObject(HGDIOBJ obj);
COLORREF SetTextColor(HDC hdc, COLORREF c);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF c);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
// The DWORD forms pack the old x into the low word and y into the high word, so each is cut to 16
// bits and needs a cast to SHORT for its sign. The Ex forms report full values through a POINT.
DWORD SetBrushOrg(HDC hdc, int x, int y);
BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* old);
DWORD GetBrushOrg(HDC hdc);
DWORD SetViewportOrg(HDC hdc, int x, int y);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);
DWORD GetViewportOrg(HDC hdc);
BOOL GetViewportOrgEx(HDC hdc, POINT* out);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
// In MM_TEXT a device coordinate is the logical one minus the window origin plus the viewport
// origin. With window x 10 and viewport x 100, logical 50 lands on device 140, so raising the
// window origin moves the drawing left.
DWORD SetWindowOrg(HDC hdc, int x, int y);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old);
DWORD GetWindowOrg(HDC hdc);
BOOL GetWindowOrgEx(HDC hdc, POINT* out);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
BOOL DPtoLP(HDC hdc, POINT* pts, int count);
BOOL LPtoDP(HDC hdc, POINT* pts, int count);
DWORD GetCurrentPosition(HDC hdc);
BOOL GetCurrentPositionEx(HDC hdc, POINT* out);

// Pens, brushes, palettes.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bmp);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HPALETTE CreatePalette(const LOGPALETTE* lp);
HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL background);
UINT RealizePalette(HDC hdc);
COLORREF GetNearestColor(HDC hdc, COLORREF c);

// Bitmaps. Colour bitmaps are screen-compatible (32 bits, XRGB); a new bitmap starts black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bm);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
HBITMAP CreateDiscardableBitmap(HDC hdc, int width, int height);
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
LONG GetBitmapBits(HBITMAP bmp, LONG count, void* bits);
LONG SetBitmapBits(HBITMAP bmp, DWORD count, const void* bits);
// With null bits this fills in the header of info instead of copying rows, which lets a caller
// size its buffer before a second call.
int GetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
int SetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD w, DWORD h, int sx, int sy, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC hdc, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                DWORD rop);
// There is no source here, so the raster operation has to be one that depends on pattern and
// destination alone, such as PATCOPY, PATINVERT, DSTINVERT, BLACKNESS or WHITENESS.
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c);
COLORREF GetPixel(HDC hdc, int x, int y);

// Icons and cursors (created from an AND mask and an XOR picture).
HICON CreateIcon(HINSTANCE inst, int width, int height, BYTE planes, BYTE bitsPerPixel,
                 const void* andBits, const void* xorBits);
HICON CreateIconIndirect(const ICONINFO* info);
HCURSOR CreateCursor(HINSTANCE inst, int xHot, int yHot, int width, int height, const void* andBits,
                     const void* xorBits);
BOOL GetIconInfo(HICON icon, ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
HICON CopyIcon(HICON icon);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

// Regions.
HRGN CreateRectRgn(int l, int t, int r, int b);
HRGN CreateRectRgnIndirect(const RECT* rc);
HRGN CreateEllipticRgn(int l, int t, int r, int b);
HRGN CreateEllipticRgnIndirect(const RECT* rc);
HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const POINT* pts, const int* counts, int polys, int fillMode);
void SetRectRgn(HRGN rgn, int l, int t, int r, int b);
// dst must be an existing region; its old contents are replaced. It may also be one of the
// operands, so a region can be accumulated in place.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
BOOL EqualRgn(HRGN a, HRGN b);
int OffsetRgn(HRGN rgn, int dx, int dy);
int GetRgnBox(HRGN rgn, RECT* out);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rc);
BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int w, int h);
BOOL PaintRgn(HDC hdc, HRGN rgn);
BOOL InvertRgn(HDC hdc, HRGN rgn);
// The region is copied and read in device coordinates, so the caller still owns and deletes its
// handle. A null region removes the clipping.
int SelectClipRgn(HDC hdc, HRGN rgn);
int GetClipBox(HDC hdc, RECT* out);
int IntersectClipRect(HDC hdc, int l, int t, int r, int b);
int ExcludeClipRect(HDC hdc, int l, int t, int r, int b);
int OffsetClipRgn(HDC hdc, int dx, int dy);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* rc);

// Lines and shapes.
DWORD MoveTo(HDC hdc, int x, int y);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
// Draws up to but not including the end point, then makes that point the current position, so
// chained calls do not draw a joint twice.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* pts, int count);
BOOL Polygon(HDC hdc, const POINT* pts, int count);
// pts is one flat array cut up by counts: with counts {4, 3} the first polygon uses points 0 to 3
// and the second 4 to 6.
BOOL PolyPolygon(HDC hdc, const POINT* pts, const int* counts, int polys);
BOOL Rectangle(HDC hdc, int l, int t, int r, int b);
BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int ew, int eh);
BOOL Ellipse(HDC hdc, int l, int t, int r, int b);
// The last two points only give directions from the centre of the ellipse and need not lie on it.
// The curve runs counterclockwise from the first to the second.
BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);

// Rectangles filled with a brush (these ignore the ROP2 mode).
int FillRect(HDC hdc, const RECT* rc, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rc);
// Drawn by XOR, so a second call with the same rectangle erases it.
void DrawFocusRect(HDC hdc, const RECT* rc);

// Fonts and text.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* lf);
int AddFontResource(LPCSTR file);
BOOL RemoveFontResource(LPCSTR file);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int SetTextCharacterExtra(HDC hdc, int extra);
int GetTextCharacterExtra(HDC hdc);
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT count,
                const int* dx);
// A count of -1 means that the text ends at its NUL. The return value is the height of the text.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format);
// Width is in the low word and height in the high word, so an extent above 65535 does not fit;
// GetTextExtentPoint gives both in full.
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* out);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* out);
int GetTextFace(HDC hdc, int count, char* out);
// Both ends of the range are included, so out needs last - first + 1 elements: 26 for 'A' to 'Z'.
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* out);
