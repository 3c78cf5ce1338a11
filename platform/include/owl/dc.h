// Device context classes over a borrowed or owned HDC. A TDC remembers the pen, brush, font,
// palette and bitmap that the DC held before the first SelectObject of each kind; the Restore
// functions (and the destructor) put them back.
#pragma once

#include <string>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"
#include "win/windows.h"

class TWindow;

class TDC {
  public:
    // Borrows the handle: the destructor restores the objects but does not delete the DC.
    explicit TDC(HDC handle);
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    HDC GetHDC() const { return Handle; }
    operator HDC() const { return Handle; }
    bool IsOk() const { return Handle != nullptr; }

    // Objects.
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    void SelectObject(const TPalette& palette, bool forceBackground = false);
    void SelectObject(const TBitmap& bitmap);
    // Selects a copy of the region as the clip region.
    void SelectObject(const TRegion& region);
    void SelectStockObject(int index);
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    void RestorePalette();
    void RestoreBitmap();
    void RestoreObjects();
    HGDIOBJ GetCurrentObject(uint type) const { return ::GetCurrentObject(Handle, type); }

    // Attributes.
    TColor SetTextColor(TColor color) { return ::SetTextColor(Handle, color); }
    TColor GetTextColor() const { return ::GetTextColor(Handle); }
    TColor SetBkColor(TColor color) { return ::SetBkColor(Handle, color); }
    TColor GetBkColor() const { return ::GetBkColor(Handle); }
    int SetBkMode(int mode) { return ::SetBkMode(Handle, mode); }
    int GetBkMode() const { return ::GetBkMode(Handle); }
    int SetROP2(int mode) { return ::SetROP2(Handle, mode); }
    int GetROP2() const { return ::GetROP2(Handle); }
    uint SetTextAlign(uint flags) { return ::SetTextAlign(Handle, flags); }
    uint GetTextAlign() const { return ::GetTextAlign(Handle); }
    int SetPolyFillMode(int mode) { return ::SetPolyFillMode(Handle, mode); }
    int GetPolyFillMode() const { return ::GetPolyFillMode(Handle); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(Handle, mode); }
    int SetTextCharacterExtra(int extra) { return ::SetTextCharacterExtra(Handle, extra); }
    bool SetBrushOrg(const TPoint& origin, TPoint* oldOrg = nullptr);

    // Coordinates.
    bool SetViewportOrg(const TPoint& origin, TPoint* oldOrg = nullptr);
    bool GetViewportOrg(TPoint& point) const;
    TPoint GetViewportOrg() const;
    bool OffsetViewportOrg(const TPoint& delta, TPoint* oldOrg = nullptr);
    bool SetWindowOrg(const TPoint& origin, TPoint* oldOrg = nullptr);
    bool GetWindowOrg(TPoint& point) const;
    TPoint GetWindowOrg() const;
    bool DPtoLP(TPoint* points, int count = 1) const { return ::DPtoLP(Handle, points, count); }
    bool LPtoDP(TPoint* points, int count = 1) const { return ::LPtoDP(Handle, points, count); }

    // Lines and shapes.
    bool MoveTo(int x, int y) { return ::MoveToEx(Handle, x, y, nullptr); }
    bool MoveTo(const TPoint& point) { return MoveTo(point.x, point.y); }
    bool MoveTo(const TPoint& point, TPoint& oldPoint);
    TPoint GetCurrentPosition() const;
    bool LineTo(int x, int y) { return ::LineTo(Handle, x, y); }
    bool LineTo(const TPoint& point) { return LineTo(point.x, point.y); }
    bool Polyline(const TPoint* points, int count) { return ::Polyline(Handle, points, count); }
    bool Polygon(const TPoint* points, int count) { return ::Polygon(Handle, points, count); }
    bool Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(Handle, x1, y1, x2, y2); }
    bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Rectangle(const TPoint& p, const TSize& s) { return Rectangle(TRect(p, s)); }
    bool Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(Handle, x1, y1, x2, y2); }
    bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(const TPoint& p, const TSize& s) { return Ellipse(TRect(p, s)); }
    bool RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
        return ::RoundRect(Handle, x1, y1, x2, y2, w, h);
    }
    bool RoundRect(const TRect& r, const TPoint& corner) {
        return RoundRect(r.left, r.top, r.right, r.bottom, corner.x, corner.y);
    }
    bool Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        return ::Arc(Handle, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    bool Arc(const TRect& r, const TPoint& start, const TPoint& end) {
        return Arc(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y);
    }
    bool Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        return ::Chord(Handle, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    bool Chord(const TRect& r, const TPoint& start, const TPoint& end) {
        return Chord(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y);
    }
    bool Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        return ::Pie(Handle, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    bool Pie(const TRect& r, const TPoint& start, const TPoint& end) {
        return Pie(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y);
    }

    // Rectangles with a brush.
    bool FillRect(const TRect& rect, const TBrush& brush) {
        return ::FillRect(Handle, &rect, brush) != 0;
    }
    bool FillRect(int x1, int y1, int x2, int y2, const TBrush& brush) {
        return FillRect(TRect(x1, y1, x2, y2), brush);
    }
    bool FrameRect(const TRect& rect, const TBrush& brush) {
        return ::FrameRect(Handle, &rect, brush) != 0;
    }
    void InvertRect(const TRect& rect) { ::InvertRect(Handle, &rect); }
    void DrawFocusRect(const TRect& rect) { ::DrawFocusRect(Handle, &rect); }
    bool FillRgn(const TRegion& region, const TBrush& brush) {
        return ::FillRgn(Handle, region, brush);
    }
    bool FrameRgn(const TRegion& region, const TBrush& brush, const TSize& size) {
        return ::FrameRgn(Handle, region, brush, size.cx, size.cy);
    }
    bool InvertRgn(const TRegion& region) { return ::InvertRgn(Handle, region); }
    bool PaintRgn(const TRegion& region) { return ::PaintRgn(Handle, region); }

    // Bitmaps.
    bool BitBlt(int dstX, int dstY, int w, int h, const TDC& src, int srcX, int srcY,
                DWORD rop = SRCCOPY) {
        return ::BitBlt(Handle, dstX, dstY, w, h, src, srcX, srcY, rop);
    }
    bool BitBlt(const TRect& dst, const TDC& src, const TPoint& srcPos, DWORD rop = SRCCOPY) {
        return BitBlt(dst.left, dst.top, dst.Width(), dst.Height(), src, srcPos.x, srcPos.y, rop);
    }
    bool StretchBlt(int dstX, int dstY, int dstW, int dstH, const TDC& src, int srcX, int srcY,
                    int srcW, int srcH, DWORD rop = SRCCOPY) {
        return ::StretchBlt(Handle, dstX, dstY, dstW, dstH, src, srcX, srcY, srcW, srcH, rop);
    }
    bool StretchBlt(const TRect& dst, const TDC& src, const TRect& srcRect, DWORD rop = SRCCOPY) {
        return StretchBlt(dst.left, dst.top, dst.Width(), dst.Height(), src, srcRect.left,
                          srcRect.top, srcRect.Width(), srcRect.Height(), rop);
    }
    bool PatBlt(int x, int y, int w, int h, DWORD rop = PATCOPY) {
        return ::PatBlt(Handle, x, y, w, h, rop);
    }
    bool PatBlt(const TRect& r, DWORD rop = PATCOPY) {
        return PatBlt(r.left, r.top, r.Width(), r.Height(), rop);
    }
    TColor SetPixel(int x, int y, TColor color) { return ::SetPixel(Handle, x, y, color); }
    TColor SetPixel(const TPoint& p, TColor color) { return SetPixel(p.x, p.y, color); }
    TColor GetPixel(int x, int y) const { return ::GetPixel(Handle, x, y); }
    TColor GetPixel(const TPoint& p) const { return GetPixel(p.x, p.y); }
    bool DrawIcon(int x, int y, const TIcon& icon) { return ::DrawIcon(Handle, x, y, icon); }
    bool DrawIcon(const TPoint& p, const TIcon& icon) { return DrawIcon(p.x, p.y, icon); }

    // Text. A count of -1 means up to the NUL.
    bool TextOut(int x, int y, const char* str, int count = -1);
    bool TextOut(const TPoint& p, const char* str, int count = -1) {
        return TextOut(p.x, p.y, str, count);
    }
    bool ExtTextOut(int x, int y, uint options, const TRect* rect, const char* str, int count = -1,
                    const int* dx = nullptr);
    bool ExtTextOut(const TPoint& p, uint options, const TRect* rect, const char* str,
                    int count = -1, const int* dx = nullptr) {
        return ExtTextOut(p.x, p.y, options, rect, str, count, dx);
    }
    int DrawText(const char* str, int count, const TRect& rect, uint format = 0);
    // With DT_CALCRECT the rectangle receives the text's extent.
    int DrawText(const char* str, int count, TRect& rect, uint format = 0);
    TSize GetTextExtent(const char* str, int count = -1) const;
    bool GetTextMetrics(TEXTMETRIC& metrics) const { return ::GetTextMetrics(Handle, &metrics); }
    std::string GetTextFace() const;
    bool GetCharWidth(uint firstChar, uint lastChar, int* buffer) const {
        return ::GetCharWidth(Handle, firstChar, lastChar, buffer);
    }

    // Clipping.
    int SelectClipRgn(const TRegion& region) { return ::SelectClipRgn(Handle, region); }
    int SelectClipRgn(HRGN region) { return ::SelectClipRgn(Handle, region); }
    int IntersectClipRect(const TRect& r) {
        return ::IntersectClipRect(Handle, r.left, r.top, r.right, r.bottom);
    }
    int ExcludeClipRect(const TRect& r) {
        return ::ExcludeClipRect(Handle, r.left, r.top, r.right, r.bottom);
    }
    int OffsetClipRgn(const TPoint& delta) { return ::OffsetClipRgn(Handle, delta.x, delta.y); }
    int GetClipBox(TRect& rect) const { return ::GetClipBox(Handle, &rect); }
    TRect GetClipBox() const;
    bool PtVisible(const TPoint& p) const { return ::PtVisible(Handle, p.x, p.y); }
    bool RectVisible(const TRect& r) const { return ::RectVisible(Handle, &r); }

    // State.
    int SaveDC() const { return ::SaveDC(Handle); }
    bool RestoreDC(int savedIndex = -1) { return ::RestoreDC(Handle, savedIndex); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(Handle, index); }

  protected:
    TDC() = default;
    void SetHandle(HDC handle) { Handle = handle; }

    HDC Handle = nullptr;
    bool ShouldDelete = false;  // DeleteDC when destroyed
    HPEN OrgPen = nullptr;
    HBRUSH OrgBrush = nullptr;
    HFONT OrgFont = nullptr;
    HPALETTE OrgPalette = nullptr;
    HBITMAP OrgBitmap = nullptr;

  private:
    void NoteSelected(HGDIOBJ old, DWORD type);
};

// The client area of a window (GetDC / ReleaseDC).
class TClientDC : public TDC {
  public:
    explicit TClientDC(HWND hwnd);
    ~TClientDC() override;

  protected:
    HWND Wnd;
};

// The whole window, frame included (GetWindowDC / ReleaseDC).
class TWindowDC : public TDC {
  public:
    explicit TWindowDC(HWND hwnd);
    ~TWindowDC() override;

  protected:
    HWND Wnd;
};

// The whole screen.
class TScreenDC : public TDC {
  public:
    TScreenDC();
    ~TScreenDC() override;
};

// BeginPaint / EndPaint; clipped to the window's invalid area.
class TPaintDC : public TDC {
  public:
    explicit TPaintDC(HWND hwnd);
    explicit TPaintDC(TWindow& window);
    ~TPaintDC() override;

    PAINTSTRUCT Ps{};

  protected:
    HWND Wnd;
};

// A memory DC compatible with the screen or with another DC.
class TMemoryDC : public TDC {
  public:
    TMemoryDC();
    explicit TMemoryDC(const TDC& dc);
    explicit TMemoryDC(HDC compatibleWith);
    ~TMemoryDC() override;

    using TDC::SelectObject;
};
