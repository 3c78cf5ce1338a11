// Device contexts: creation, selection, saved states, attributes, coordinates and pixels.
#include <cstring>
#include <strings.h>

#include "gdi/raster.h"

using namespace platform::gdi;

namespace platform::gdi {

namespace {

// The placeholder gets its pixels only when drawn on: a display back end provides the screen.
struct Screen {
    SIZE size{1024, 768};
    // Starts without any size; ScreenSurface gives it the size and the pixels.
    Bitmap placeholder{0, 0, 32};
    // Borrowed, not owned: whoever provides it must withdraw it with SetScreenSurface(nullptr)
    // before the bitmap goes away.
    Bitmap* provided = nullptr;
};

Screen& TheScreen() {
    static Screen s;
    return s;
}

}  // namespace

// An invalid size is ignored. Only the recorded size and the placeholder change; a provided
// surface keeps its own dimensions.
void SetScreenSize(int width, int height) {
    if (!ValidBitmapSize(width, height)) {
        return;
    }
    Screen& s = TheScreen();
    s.size = SIZE{width, height};
    // The placeholder is emptied and not replaced, so its address stays the same for DCs that hold
    // a pointer to it.
    if (!s.placeholder.pixels.empty()) {
        s.placeholder.pixels.clear();  // black again, at the new size, when next used
        s.placeholder.width = s.placeholder.height = 0;
    }
}

SIZE ScreenSize() {
    return TheScreen().size;
}

void SetScreenSurface(Bitmap* surface) {
    TheScreen().provided = surface;
}

Bitmap* ScreenSurface() {
    Screen& s = TheScreen();
    if (s.provided) {
        return s.provided;
    }
    // One test covers both the first use, when the placeholder is 0 x 0, and a size changed since.
    // While a surface is provided, this point is not reached and no pixels are allocated.
    if (s.placeholder.width != s.size.cx || s.placeholder.height != s.size.cy) {
        s.placeholder.width = s.size.cx;
        s.placeholder.height = s.size.cy;
        s.placeholder.pixels.assign(std::size_t(s.size.cx) * std::size_t(s.size.cy), kBlackPixel);
    }
    return &s.placeholder;
}

}  // namespace platform::gdi

namespace {

constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

// Keeps the low 16 bits of each coordinate, x in the low word: (-1, 2) becomes 0x0002FFFF. Callers
// with larger coordinates need the Ex functions.
DWORD PackPoint(POINT p) {
    return MAKELONG(WORD(p.x), WORD(p.y));
}

// Selects a bitmap into a memory DC; false when it cannot be (selected elsewhere, wrong DC kind).
bool SelectBitmap(DeviceContext& dc, HDC hdc, HBITMAP h) {
    Bitmap* bmp = FindBitmap(h);
    if (!bmp || dc.dcKind != DCKind::Memory) {
        return false;
    }
    // The mark alone does not block the selection: the other DC must still exist and still hold
    // this bitmap, so a mark left behind is simply overwritten.
    if (!bmp->stock && bmp->selectedIn && bmp->selectedIn != hdc) {
        const DeviceContext* other = FindDC(bmp->selectedIn);
        if (other && other->st.bitmap == h) {
            return false;
        }
    }
    // The outgoing bitmap gives up its mark so that another DC can take it. Stock bitmaps carry no
    // mark, as several DCs may hold the same one.
    if (Bitmap* old = FindBitmap(dc.st.bitmap); old && old != bmp && !old->stock) {
        old->selectedIn = nullptr;
    }
    if (!bmp->stock) {
        bmp->selectedIn = hdc;
    }
    dc.st.bitmap = h;
    // The cached clip includes the bounds of the surface, and the new bitmap may have another
    // size.
    dc.InvalidateClip();
    return true;
}

}  // namespace

HDC CreateCompatibleDC(HDC hdc) {
    // A null handle is accepted, but a handle that is not a DC makes the call fail.
    if (hdc && !FindDC(hdc)) {
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->dcKind = DCKind::Memory;
    dc->st.bitmap = DefaultBitmap();
    ResetDCState(*dc);
    return AddHandle<HDC>(std::move(dc));
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR, const void*) {
    // The device name counts only when no driver name is given, and case does not matter.
    const char* name = driver ? driver : device;
    if (!name || strcasecmp(name, "DISPLAY") != 0) {
        return nullptr;
    }
    // The whole screen is visible, whatever size it takes later.
    return CreateSurfaceDC(ScreenSurface(), POINT{0, 0}, Region(RECT{0, 0, 65536, 65536}));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    // Releases the bitmap for use in other DCs. This must come before RemoveObject, after which dc
    // may no longer be used.
    if (Bitmap* bmp = FindBitmap(dc->st.bitmap); bmp && bmp->selectedIn == hdc) {
        bmp->selectedIn = nullptr;
    }
    RemoveObject(hdc);
    return TRUE;
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return 0;
    }
    dc->saved.push_back(dc->st);
    // The level returned counts from 1, as RestoreDC expects it.
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    int n = int(dc->saved.size());
    // Negative values count back from the latest save: with three saved states, -1 is level 3 and
    // -3 is level 1.
    int level = saved < 0 ? n + 1 + saved : saved;
    if (level < 1 || level > n) {
        return FALSE;
    }
    // Copied out first, because the resize below destroys this state together with every later
    // one.
    DCState st = dc->saved[std::size_t(level - 1)];
    dc->saved.resize(std::size_t(level - 1));
    HBITMAP current = dc->st.bitmap;
    HBITMAP wanted = st.bitmap;
    // The current bitmap stays in the state for the moment, so that SelectBitmap finds the right
    // outgoing bitmap and moves the selection marks. Putting the saved handle in directly would
    // leave the marks wrong.
    st.bitmap = current;
    dc->st = st;
    if (dc->dcKind == DCKind::Memory && wanted != current) {
        // A bitmap deleted or selected elsewhere since the save leaves the current one in place.
        SelectBitmap(*dc, hdc, wanted);
    }
    // The clip region and origins may have changed even when the bitmap did not.
    dc->InvalidateClip();
    return TRUE;
}

// The answers describe the screen for each valid DC, so a memory DC with a monochrome bitmap
// reports 32 bits a pixel too. Unlisted indices give 0, as does an unknown DC.
int GetDeviceCaps(HDC hdc, int index) {
    if (!FindDC(hdc)) {
        return 0;
    }
    SIZE screen = ScreenSize();
    switch (index) {
        case 0:
            return 0x030A;  // DRIVERVERSION
        case 2:
            return 1;  // TECHNOLOGY: DT_RASDISPLAY
        case 4:
            // A pixel is 25.4 / 96 millimetres, written as 254 / 960 to stay in integers: 1024
            // pixels give 270, rounded down.
            return int(screen.cx * 254 / 960);  // HORZSIZE, millimetres at 96 dpi
        case 6:
            return int(screen.cy * 254 / 960);  // VERTSIZE
        case HORZRES:
            return int(screen.cx);
        case VERTRES:
            return int(screen.cy);
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case 16:
            return -1;  // NUMBRUSHES
        case 18:
            return -1;  // NUMPENS
        case 22:
            return 0;  // NUMFONTS
        case NUMCOLORS:
            return -1;
        case 36:
            return 1;  // CLIPCAPS: CP_RECTANGLE
        case RASTERCAPS:
            // RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
            // RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB
            return 0x0001 | 0x0008 | 0x0010 | 0x0080 | 0x0200 | 0x0400 | 0x0800 | 0x2000;
        case 40:
            return 36;  // ASPECTX
        case 42:
            return 36;  // ASPECTY
        case 44:
            // The diagonal of 36 by 36, about 50.9, rounded up.
            return 51;  // ASPECTXY
        case LOGPIXELSX:
            return 96;
        case LOGPIXELSY:
            return 96;
        case SIZEPALETTE:
            return 0;
        case 106:
            return 0;  // NUMRESERVED
        case 108:
            return 24;  // COLORRES
        default:
            return 0;
    }
}

// The kind of the object decides which slot of the state it goes into. The former object is
// returned so that the caller can put it back.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
    DeviceContext* dc = FindDC(hdc);
    GdiObject* o = FindObject(obj);
    if (!dc || !o) {
        return nullptr;
    }
    switch (o->kind) {
        case Kind::Pen: {
            HGDIOBJ old = dc->st.pen;
            dc->st.pen = static_cast<HPEN>(obj);
            return old;
        }
        case Kind::Brush: {
            HGDIOBJ old = dc->st.brush;
            dc->st.brush = static_cast<HBRUSH>(obj);
            return old;
        }
        case Kind::Font: {
            HGDIOBJ old = dc->st.font;
            dc->st.font = static_cast<HFONT>(obj);
            return old;
        }
        case Kind::Bitmap: {
            // Read before SelectBitmap overwrites it.
            HGDIOBJ old = dc->st.bitmap;
            if (!SelectBitmap(*dc, hdc, static_cast<HBITMAP>(obj))) {
                return nullptr;
            }
            return old;
        }
        case Kind::Region: {
            // For a region the result is the kind of the clip region as a number, not a handle,
            // and must not be selected back.
            int kind = SelectClipRgn(hdc, static_cast<HRGN>(obj));
            return reinterpret_cast<HGDIOBJ>(std::uintptr_t(kind));
        }
        default:
            return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return nullptr;
    }
    switch (type) {
        case OBJ_PEN:
            return dc->st.pen;
        case OBJ_BRUSH:
            return dc->st.brush;
        case OBJ_FONT:
            return dc->st.font;
        case OBJ_BITMAP:
            // Window DCs draw on a surface and have no selected bitmap to report.
            return dc->dcKind == DCKind::Memory ? dc->st.bitmap : nullptr;
        case OBJ_PAL:
            return dc->st.palette;
        default:
            return nullptr;
    }
}

COLORREF SetTextColor(HDC hdc, COLORREF c) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return kInvalidColor;
    COLORREF old = dc->st.textColor;
    dc->st.textColor = c;
    return old;
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->st.textColor : kInvalidColor;
}

COLORREF SetBkColor(HDC hdc, COLORREF c) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return kInvalidColor;
    COLORREF old = dc->st.bkColor;
    dc->st.bkColor = c;
    return old;
}

COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->st.bkColor : kInvalidColor;
}

namespace {

// Sets an integer attribute when the value is in [lo, hi]; returns the old value or 0.
int SetIntAttr(HDC hdc, int DCState::*field, int value, int lo, int hi) {
    // All integer attributes share this helper through a member pointer. The smallest legal value
    // of each is 1, so a return of 0 can only mean failure.
    DeviceContext* dc = FindDC(hdc);
    if (!dc || value < lo || value > hi)
        return 0;
    int old = dc->st.*field;
    dc->st.*field = value;
    return old;
}

int GetIntAttr(HDC hdc, int DCState::*field) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->st.*field : 0;
}

// Sets a point attribute; the old value goes to *old when given.
bool SetPointAttr(HDC hdc, POINT DCState::*field, int x, int y, POINT* old, bool relative) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return false;
    POINT& p = dc->st.*field;
    // Must be saved before the change, since p refers to the attribute itself.
    if (old)
        *old = p;
    if (relative) {
        p.x += x;
        p.y += y;
    } else {
        p = POINT{x, y};
    }
    return true;
}

DWORD SetPointAttrPacked(HDC hdc, POINT DCState::*field, int x, int y, bool relative) {
    POINT old{0, 0};
    // Failure gives 0, which is also what a former value of (0, 0) packs to; the Ex functions tell
    // the two apart.
    return SetPointAttr(hdc, field, x, y, &old, relative) ? PackPoint(old) : 0;
}

bool GetPointAttr(HDC hdc, POINT DCState::*field, POINT* out) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !out)
        return false;
    *out = dc->st.*field;
    return true;
}

DWORD GetPointAttrPacked(HDC hdc, POINT DCState::*field) {
    POINT p{0, 0};
    return GetPointAttr(hdc, field, &p) ? PackPoint(p) : 0;
}

}  // namespace

int SetBkMode(HDC hdc, int mode) {
    return SetIntAttr(hdc, &DCState::bkMode, mode, TRANSPARENT, OPAQUE);
}
int GetBkMode(HDC hdc) {
    return GetIntAttr(hdc, &DCState::bkMode);
}
int SetROP2(HDC hdc, int rop2) {
    return SetIntAttr(hdc, &DCState::rop2, rop2, R2_BLACK, R2_WHITE);
}
int GetROP2(HDC hdc) {
    return GetIntAttr(hdc, &DCState::rop2);
}
int SetPolyFillMode(HDC hdc, int mode) {
    return SetIntAttr(hdc, &DCState::polyFillMode, mode, ALTERNATE, WINDING);
}
int GetPolyFillMode(HDC hdc) {
    return GetIntAttr(hdc, &DCState::polyFillMode);
}
int SetStretchBltMode(HDC hdc, int mode) {
    // Modes 3 and 4 are both accepted, and StretchedBlit treats them alike: it drops the pixels in
    // between.
    return SetIntAttr(hdc, &DCState::stretchMode, mode, BLACKONWHITE, 4 /* HALFTONE */);
}
int GetStretchBltMode(HDC hdc) {
    return GetIntAttr(hdc, &DCState::stretchMode);
}
// Only MM_TEXT is supported.
int SetMapMode(HDC hdc, int mode) {
    // With equal limits, any other mode is refused with 0 and nothing changes.
    return SetIntAttr(hdc, &DCState::mapMode, mode, MM_TEXT, MM_TEXT);
}
int GetMapMode(HDC hdc) {
    return GetIntAttr(hdc, &DCState::mapMode);
}

DWORD SetBrushOrg(HDC hdc, int x, int y) {
    return SetPointAttrPacked(hdc, &DCState::brushOrg, x, y, false);
}
BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* old) {
    return SetPointAttr(hdc, &DCState::brushOrg, x, y, old, false);
}
DWORD GetBrushOrg(HDC hdc) {
    return GetPointAttrPacked(hdc, &DCState::brushOrg);
}

DWORD SetViewportOrg(HDC hdc, int x, int y) {
    return SetPointAttrPacked(hdc, &DCState::viewportOrg, x, y, false);
}
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
    return SetPointAttr(hdc, &DCState::viewportOrg, x, y, old, false);
}
DWORD GetViewportOrg(HDC hdc) {
    return GetPointAttrPacked(hdc, &DCState::viewportOrg);
}
BOOL GetViewportOrgEx(HDC hdc, POINT* out) {
    return GetPointAttr(hdc, &DCState::viewportOrg, out);
}
// The last argument makes the helper add to the origin instead of replacing it; the packed result
// is the origin before the move.
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) {
    return SetPointAttrPacked(hdc, &DCState::viewportOrg, dx, dy, true);
}

DWORD SetWindowOrg(HDC hdc, int x, int y) {
    return SetPointAttrPacked(hdc, &DCState::windowOrg, x, y, false);
}
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
    return SetPointAttr(hdc, &DCState::windowOrg, x, y, old, false);
}
DWORD GetWindowOrg(HDC hdc) {
    return GetPointAttrPacked(hdc, &DCState::windowOrg);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* out) {
    return GetPointAttr(hdc, &DCState::windowOrg, out);
}
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) {
    return SetPointAttrPacked(hdc, &DCState::windowOrg, dx, dy, true);
}

BOOL DPtoLP(HDC hdc, POINT* pts, int count) {
    DeviceContext* dc = FindDC(hdc);
    // A null array is accepted as long as there are no points to convert.
    if (!dc || (count > 0 && !pts))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        // The inverse of DeviceX: with window origin 10 and viewport origin 3, device 5 becomes
        // logical 12, and DeviceX(12) is 5 again.
        pts[i].x += dc->st.windowOrg.x - dc->st.viewportOrg.x;
        pts[i].y += dc->st.windowOrg.y - dc->st.viewportOrg.y;
    }
    return TRUE;
}

BOOL LPtoDP(HDC hdc, POINT* pts, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (count > 0 && !pts))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        // Device coordinates leave out the surface offset, so for a window DC they are not
        // positions on the surface.
        pts[i].x = dc->DeviceX(pts[i].x);
        pts[i].y = dc->DeviceY(pts[i].y);
    }
    return TRUE;
}

DWORD GetCurrentPosition(HDC hdc) {
    return GetPointAttrPacked(hdc, &DCState::cur);
}
BOOL GetCurrentPositionEx(HDC hdc, POINT* out) {
    return GetPointAttr(hdc, &DCState::cur, out);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
    DeviceContext* dc = FindDC(hdc);
    Bitmap* s = dc ? dc->Surface() : nullptr;
    if (!s)
        return kInvalidColor;
    int sx = dc->SurfaceX(x), sy = dc->SurfaceY(y);
    // This is also the bounds check for the pixel access below, since the effective clip lies
    // within the surface.
    if (!dc->EffectiveClip().Contains(sx, sy))
        return kInvalidColor;
    Pixel p = SurfacePixel(*s, c);
    s->Row(sy)[sx] = p;
    // Returns the colour as stored, which need not equal c when the surface cannot hold it.
    return ToColorRef(p);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    const Bitmap* s = dc ? dc->Surface() : nullptr;
    if (!s)
        return kInvalidColor;
    int sx = dc->SurfaceX(x), sy = dc->SurfaceY(y);
    // A pixel that is clipped away cannot be read either, even though it exists on the surface.
    if (!dc->EffectiveClip().Contains(sx, sy))
        return kInvalidColor;
    return ToColorRef(s->Row(sy)[sx]);
}
