// Device contexts: the drawing state and the surface a DC draws on.
#pragma once

#include <vector>

#include "gdi/objects.h"

namespace platform::gdi {

struct DCState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int charExtra = 0;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    POINT cur{0, 0};
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT brushOrg{0, 0};
    bool hasClip = false;
    Region clip;  // the selected clip region, device coordinates
};

enum class DCKind {
    Memory,  // draws on the bitmap selected into it
    Window,  // draws on a surface through an origin and a visible region set by the windowing layer
};

struct DeviceContext : GdiObject {
    DeviceContext() : GdiObject(Kind::DC) {}
    DCKind dcKind = DCKind::Memory;
    DCState st;
    std::vector<DCState> saved;

    // Window DCs: the surface, where the DC's device origin lies on it, and which of its pixels
    // the DC may touch (surface coordinates). Memory DCs draw on their bitmap, all of it.
    Bitmap* surface = nullptr;
    POINT surfaceOffset{0, 0};
    Region visRgn;

    // The surface being drawn on: the selected bitmap of a memory DC, the window surface else.
    Bitmap* Surface() const;
    // Where drawing may go, in surface coordinates: surface bounds, visible region and clip region.
    const Region& EffectiveClip() const;
    void InvalidateClip() { clipDirty_ = true; }

    // Logical to surface coordinates (MM_TEXT: a shift by the origins and the surface offset).
    int SurfaceX(int x) const { return x - st.windowOrg.x + st.viewportOrg.x + surfaceOffset.x; }
    int SurfaceY(int y) const { return y - st.windowOrg.y + st.viewportOrg.y + surfaceOffset.y; }
    // Logical to device coordinates.
    int DeviceX(int x) const { return x - st.windowOrg.x + st.viewportOrg.x; }
    int DeviceY(int y) const { return y - st.windowOrg.y + st.viewportOrg.y; }

  private:
    mutable Region effClip_;
    mutable bool clipDirty_ = true;
    mutable const Bitmap* clipFor_ = nullptr;
    mutable int clipW_ = -1, clipH_ = -1;
};

DeviceContext* FindDC(const void* hdc);

// Hooks for the windowing layer: a DC drawing on a surface (the screen) at an offset, limited to
// a visible region given in surface coordinates. The windowing layer updates them as windows move.
HDC CreateSurfaceDC(Bitmap* surface, POINT offset, const Region& visible);
void SetSurfaceDCGeometry(HDC hdc, POINT offset, const Region& visible);

// The screen: its size (a setting, 1024 x 768 unless changed) and the surface that screen DCs
// (CreateDC("DISPLAY")) draw on. Until the windowing layer provides the real screen bitmap, a
// placeholder bitmap of the screen size stands in; SetScreenSurface(nullptr) returns to it.
void SetScreenSize(int width, int height);
SIZE ScreenSize();
void SetScreenSurface(Bitmap* surface);
Bitmap* ScreenSurface();

// Brushes may also be given as a system colour index plus one ((HBRUSH)(COLOR_WINDOW + 1)), as
// Windows allows for FillRect and friends. The windowing layer installs the colour lookup.
using SysColorLookup = COLORREF (*)(int index);
void SetSysColorLookup(SysColorLookup lookup);
// The brush of a handle: a brush object, or a solid brush of a system colour; null if neither.
const Brush* BrushOf(HBRUSH handle, Brush& scratch);

// Resets a DC to the defaults of a new DC (stock pen, brush, font; default colours and modes).
void ResetDCState(DeviceContext& dc);

}  // namespace platform::gdi
