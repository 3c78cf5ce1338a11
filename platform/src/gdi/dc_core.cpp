// Surface binding and clipping of device contexts.
#include "gdi/dc.h"

namespace platform::gdi {

DeviceContext* FindDC(const void* hdc) {
    return Find<DeviceContext>(hdc, Kind::DC);
}

// A memory DC draws on whatever bitmap is currently selected into it, so the handle is looked up
// on each call and the result can be null. Other kinds return the pointer they were given.
Bitmap* DeviceContext::Surface() const {
    if (dcKind == DCKind::Memory) {
        return FindBitmap(st.bitmap);
    }
    return surface;
}

// The result is in surface coordinates. The visible region is intersected as it stands, while the
// application's clip is first shifted by surfaceOffset. Without a surface the clip is empty.
const Region& DeviceContext::EffectiveClip() const {
    const Bitmap* s = Surface();
    int w = s ? s->width : 0;
    int h = s ? s->height : 0;
    // Selecting another bitmap need not set clipDirty_, so the surface pointer and its size are
    // part of the cache key too.
    if (!clipDirty_ && clipFor_ == s && clipW_ == w && clipH_ == h) {
        return effClip_;
    }
    effClip_ = Region(RECT{0, 0, w, h});
    if (dcKind == DCKind::Window) {
        effClip_.Intersect(visRgn);
    }
    if (st.hasClip) {
        Region c = st.clip;
        c.Offset(surfaceOffset.x, surfaceOffset.y);
        effClip_.Intersect(c);
    }
    clipDirty_ = false;
    clipFor_ = s;
    clipW_ = w;
    clipH_ = h;
    return effClip_;
}

void ResetDCState(DeviceContext& dc) {
    // The selected bitmap is a memory DC's surface, so it has to survive the reset.
    HBITMAP keep = dc.st.bitmap;
    dc.st = DCState{};
    dc.st.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc.st.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc.st.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    dc.st.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc.st.bitmap = keep;
    dc.saved.clear();
    dc.InvalidateClip();
}

// The DC stores the bare pointer, so the bitmap must stay valid for as long as the DC is used.
HDC CreateSurfaceDC(Bitmap* surface, POINT offset, const Region& visible) {
    auto dc = std::make_unique<DeviceContext>();
    dc->dcKind = DCKind::Window;
    dc->surface = surface;
    dc->surfaceOffset = offset;
    dc->visRgn = visible;
    ResetDCState(*dc);
    return HandleOf<HDC>(AddObject(std::move(dc)));
}

void SetSurfaceDCGeometry(HDC hdc, POINT offset, const Region& visible) {
    if (DeviceContext* dc = FindDC(hdc)) {
        dc->surfaceOffset = offset;
        dc->visRgn = visible;
        // The cache key covers neither offset nor visible region, so the cached clip must be
        // dropped by hand.
        dc->InvalidateClip();
    }
}

}  // namespace platform::gdi
