// Device context classes.
#include "owl/dc.h"

#include <cstring>
#include <vector>

#include "owl/window.h"

namespace {

int Count(const char* str, int count) {
    if (!str)
        return 0;
    return count < 0 ? int(std::strlen(str)) : count;
}

}  // namespace

TDC::TDC(HDC handle) : Handle(handle) {}

TDC::~TDC() {
    RestoreObjects();
    if (ShouldDelete && Handle) {
        ::DeleteDC(Handle);
    }
}

void TDC::NoteSelected(HGDIOBJ old, DWORD type) {
    if (!old) {
        return;
    }
    switch (type) {
        case OBJ_PEN:
            if (!OrgPen)
                OrgPen = static_cast<HPEN>(old);
            break;
        case OBJ_BRUSH:
            if (!OrgBrush)
                OrgBrush = static_cast<HBRUSH>(old);
            break;
        case OBJ_FONT:
            if (!OrgFont)
                OrgFont = static_cast<HFONT>(old);
            break;
        case OBJ_BITMAP:
            if (!OrgBitmap)
                OrgBitmap = static_cast<HBITMAP>(old);
            break;
        case OBJ_PAL:
            if (!OrgPalette)
                OrgPalette = static_cast<HPALETTE>(old);
            break;
        default:
            break;
    }
}

void TDC::SelectObject(const TPen& pen) {
    NoteSelected(::SelectObject(Handle, pen), OBJ_PEN);
}

void TDC::SelectObject(const TBrush& brush) {
    NoteSelected(::SelectObject(Handle, brush), OBJ_BRUSH);
}

void TDC::SelectObject(const TFont& font) {
    NoteSelected(::SelectObject(Handle, font), OBJ_FONT);
}

void TDC::SelectObject(const TPalette& palette, bool forceBackground) {
    NoteSelected(::SelectPalette(Handle, palette, forceBackground), OBJ_PAL);
}

void TDC::SelectObject(const TBitmap& bitmap) {
    NoteSelected(::SelectObject(Handle, bitmap), OBJ_BITMAP);
}

void TDC::SelectObject(const TRegion& region) {
    ::SelectClipRgn(Handle, region);
}

void TDC::SelectStockObject(int index) {
    HGDIOBJ obj = ::GetStockObject(index);
    if (!obj) {
        return;
    }
    DWORD type = ::GetObjectType(obj);
    if (type == OBJ_PAL) {
        NoteSelected(::SelectPalette(Handle, static_cast<HPALETTE>(obj), false), OBJ_PAL);
    } else {
        NoteSelected(::SelectObject(Handle, obj), type);
    }
}

void TDC::RestorePen() {
    if (OrgPen) {
        ::SelectObject(Handle, OrgPen);
        OrgPen = nullptr;
    }
}

void TDC::RestoreBrush() {
    if (OrgBrush) {
        ::SelectObject(Handle, OrgBrush);
        OrgBrush = nullptr;
    }
}

void TDC::RestoreFont() {
    if (OrgFont) {
        ::SelectObject(Handle, OrgFont);
        OrgFont = nullptr;
    }
}

void TDC::RestorePalette() {
    if (OrgPalette) {
        ::SelectPalette(Handle, OrgPalette, false);
        OrgPalette = nullptr;
    }
}

void TDC::RestoreBitmap() {
    if (OrgBitmap) {
        ::SelectObject(Handle, OrgBitmap);
        OrgBitmap = nullptr;
    }
}

void TDC::RestoreObjects() {
    if (!Handle) {
        return;
    }
    RestorePen();
    RestoreBrush();
    RestoreFont();
    RestorePalette();
    RestoreBitmap();
}

bool TDC::SetBrushOrg(const TPoint& origin, TPoint* oldOrg) {
    return ::SetBrushOrgEx(Handle, origin.x, origin.y, oldOrg);
}

bool TDC::SetViewportOrg(const TPoint& origin, TPoint* oldOrg) {
    return ::SetViewportOrgEx(Handle, origin.x, origin.y, oldOrg);
}

bool TDC::GetViewportOrg(TPoint& point) const {
    return ::GetViewportOrgEx(Handle, &point);
}

TPoint TDC::GetViewportOrg() const {
    TPoint p;
    GetViewportOrg(p);
    return p;
}

bool TDC::OffsetViewportOrg(const TPoint& delta, TPoint* oldOrg) {
    TPoint cur;
    if (!GetViewportOrg(cur)) {
        return false;
    }
    if (oldOrg) {
        *oldOrg = cur;
    }
    return ::SetViewportOrgEx(Handle, cur.x + delta.x, cur.y + delta.y, nullptr);
}

bool TDC::SetWindowOrg(const TPoint& origin, TPoint* oldOrg) {
    return ::SetWindowOrgEx(Handle, origin.x, origin.y, oldOrg);
}

bool TDC::GetWindowOrg(TPoint& point) const {
    return ::GetWindowOrgEx(Handle, &point);
}

TPoint TDC::GetWindowOrg() const {
    TPoint p;
    GetWindowOrg(p);
    return p;
}

bool TDC::MoveTo(const TPoint& point, TPoint& oldPoint) {
    return ::MoveToEx(Handle, point.x, point.y, &oldPoint);
}

TPoint TDC::GetCurrentPosition() const {
    TPoint p;
    ::GetCurrentPositionEx(Handle, &p);
    return p;
}

bool TDC::TextOut(int x, int y, const char* str, int count) {
    return ::TextOut(Handle, x, y, str ? str : "", Count(str, count));
}

bool TDC::ExtTextOut(int x, int y, uint options, const TRect* rect, const char* str, int count,
                     const int* dx) {
    return ::ExtTextOut(Handle, x, y, options, rect, str ? str : "", UINT(Count(str, count)), dx);
}

int TDC::DrawText(const char* str, int count, const TRect& rect, uint format) {
    TRect r = rect;
    return ::DrawText(Handle, str ? str : "", str ? count : 0, &r, format & ~uint(DT_CALCRECT));
}

int TDC::DrawText(const char* str, int count, TRect& rect, uint format) {
    return ::DrawText(Handle, str ? str : "", str ? count : 0, &rect, format);
}

TSize TDC::GetTextExtent(const char* str, int count) const {
    SIZE s{0, 0};
    ::GetTextExtentPoint(Handle, str ? str : "", Count(str, count), &s);
    return TSize(s);
}

std::string TDC::GetTextFace() const {
    char face[LF_FACESIZE + 1] = {};
    ::GetTextFace(Handle, LF_FACESIZE, face);
    return face;
}

TRect TDC::GetClipBox() const {
    TRect r;
    GetClipBox(r);
    return r;
}

// ---- Window and screen DCs ----------------------------------------------------------------

TClientDC::TClientDC(HWND hwnd) : TDC(::GetDC(hwnd)), Wnd(hwnd) {}

TClientDC::~TClientDC() {
    RestoreObjects();
    if (Handle) {
        ::ReleaseDC(Wnd, Handle);
        Handle = nullptr;
    }
}

TWindowDC::TWindowDC(HWND hwnd) : TDC(::GetWindowDC(hwnd)), Wnd(hwnd) {}

TWindowDC::~TWindowDC() {
    RestoreObjects();
    if (Handle) {
        ::ReleaseDC(Wnd, Handle);
        Handle = nullptr;
    }
}

TScreenDC::TScreenDC() : TDC(::GetDC(nullptr)) {}

TScreenDC::~TScreenDC() {
    RestoreObjects();
    if (Handle) {
        ::ReleaseDC(nullptr, Handle);
        Handle = nullptr;
    }
}

TPaintDC::TPaintDC(HWND hwnd) : Wnd(hwnd) {
    SetHandle(::BeginPaint(hwnd, &Ps));
}

TPaintDC::TPaintDC(TWindow& window) : TPaintDC(window.GetHandle()) {}

TPaintDC::~TPaintDC() {
    RestoreObjects();
    if (Handle) {
        ::EndPaint(Wnd, &Ps);
        Handle = nullptr;
    }
}

TMemoryDC::TMemoryDC() : TDC(::CreateCompatibleDC(nullptr)) {
    ShouldDelete = true;
}

TMemoryDC::TMemoryDC(const TDC& dc) : TDC(::CreateCompatibleDC(dc)) {
    ShouldDelete = true;
}

TMemoryDC::TMemoryDC(HDC compatibleWith) : TDC(::CreateCompatibleDC(compatibleWith)) {
    ShouldDelete = true;
}

TMemoryDC::~TMemoryDC() {
    RestoreObjects();
    if (Handle) {
        ::DeleteDC(Handle);
        Handle = nullptr;
    }
}
