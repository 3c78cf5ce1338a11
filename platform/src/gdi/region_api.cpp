// Region objects and the clip region of a DC.
#include <algorithm>

#include "gdi/dc.h"

using namespace platform::gdi;

namespace {

// Implements the region and clipping calls by finding the object behind a handle, working on its
// Region and reporting the resulting kind or a flag. A DC's selected clip is kept in st.clip in
// device coordinates and counts only while st.hasClip is true. Calls that change it run
// InvalidateClip before ClipKind asks for the effective clip. GetClipBox and the visibility tests
// use that effective clip, which is in surface coordinates, and convert from or to logical ones.
HRGN NewRegion(Region rgn) {
    auto obj = std::make_unique<RegionObject>();
    obj->rgn = std::move(rgn);
    return AddHandle<HRGN>(std::move(obj));
}

// A RECT with its corners ordered, as region calls take them.
RECT Ordered(int l, int t, int r, int b) {
    return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// The area of the device in device coordinates: the bitmap of a memory DC, the visible part of
// a window DC.
Region DeviceArea(const DeviceContext& dc) {
    if (dc.dcKind == DCKind::Memory) {
        const Bitmap* s = dc.Surface();
        return Region(RECT{0, 0, s ? s->width : 0, s ? s->height : 0});
    }
    // The visible region is kept in surface coordinates; taking off the surface offset gives the
    // device coordinates st.clip uses.
    Region r = dc.visRgn;
    r.Offset(-dc.surfaceOffset.x, -dc.surfaceOffset.y);
    return r;
}

int ClipKind(const DeviceContext& dc) {
    return dc.EffectiveClip().Kind();
}

// Maps logical corners to device coordinates, so that the result can be combined with st.clip.
RECT DeviceRect(const DeviceContext& dc, int l, int t, int r, int b) {
    return RECT{dc.DeviceX(l), dc.DeviceY(t), dc.DeviceX(r), dc.DeviceY(b)};
}

}  // namespace

HRGN CreateRectRgn(int l, int t, int r, int b) {
    return NewRegion(Region(Ordered(l, t, r, b)));
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr;
}

void SetRectRgn(HRGN rgn, int l, int t, int r, int b) {
    if (RegionObject* o = FindRegion(rgn)) {
        o->rgn.SetRect(Ordered(l, t, r, b));
    }
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    RegionObject* d = FindRegion(dst);
    const RegionObject* ra = FindRegion(a);
    if (!d || !ra || mode < RGN_AND || mode > RGN_COPY) {
        return ERROR;
    }
    // The result is built in a copy, so dst may be the same region as a or b, and dst keeps its
    // old pixels when b is not found. RGN_COPY never looks at b, which may then be null.
    Region result = ra->rgn;
    if (mode != RGN_COPY) {
        const RegionObject* rb = FindRegion(b);
        if (!rb) {
            return ERROR;
        }
        switch (mode) {
            case RGN_AND:
                result.Intersect(rb->rgn);
                break;
            case RGN_OR:
                result.Union(rb->rgn);
                break;
            case RGN_XOR:
                result.Xor(rb->rgn);
                break;
            case RGN_DIFF:
                result.Subtract(rb->rgn);
                break;
        }
    }
    d->rgn = std::move(result);
    return d->rgn.Kind();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const RegionObject* ra = FindRegion(a);
    const RegionObject* rb = FindRegion(b);
    return ra && rb && ra->rgn == rb->rgn ? TRUE : FALSE;
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    RegionObject* o = FindRegion(rgn);
    if (!o)
        return ERROR;
    o->rgn.Offset(dx, dy);
    return o->rgn.Kind();
}

int GetRgnBox(HRGN rgn, RECT* out) {
    const RegionObject* o = FindRegion(rgn);
    if (!o || !out)
        return ERROR;
    *out = o->rgn.Bounds();
    return o->rgn.Kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    const RegionObject* o = FindRegion(rgn);
    return o && o->rgn.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
    const RegionObject* o = FindRegion(rgn);
    if (!o || !rc)
        return FALSE;
    return o->rgn.Intersects(Ordered(rc->left, rc->top, rc->right, rc->bottom)) ? TRUE : FALSE;
}

int SelectClipRgn(HDC hdc, HRGN rgn) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // A null region removes the clip, which differs from selecting an empty region: that one sets
    // hasClip and lets nothing through.
    if (!rgn) {
        dc->st.hasClip = false;
        dc->st.clip.Clear();
    } else {
        const RegionObject* o = FindRegion(rgn);
        if (!o)
            return ERROR;
        dc->st.hasClip = true;
        // The pixels are copied, so later changes to the caller's region do not reach the DC.
        dc->st.clip = o->rgn;
    }
    dc->InvalidateClip();
    return ClipKind(*dc);
}

int GetClipBox(HDC hdc, RECT* out) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !out)
        return ERROR;
    const Region& clip = dc->EffectiveClip();
    if (clip.Empty()) {
        *out = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    RECT b = clip.Bounds();
    // Subtracting the surface position of logical (0, 0) turns the box into logical coordinates:
    // with dx = 30, surface columns 30 to 130 become 0 to 100.
    int dx = dc->SurfaceX(0), dy = dc->SurfaceY(0);
    *out = RECT{b.left - dx, b.top - dy, b.right - dx, b.bottom - dy};
    return clip.Kind();
}

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // Without a selected clip the device area stands in for it. On a 100 pixel wide memory bitmap,
    // intersecting with columns 50 to 200 therefore stores 50 to 100.
    if (!dc->st.hasClip) {
        dc->st.clip = DeviceArea(*dc);
        dc->st.hasClip = true;
    }
    dc->st.clip.IntersectRect(DeviceRect(*dc, l, t, r, b));
    dc->InvalidateClip();
    return ClipKind(*dc);
}

int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // The subtraction needs pixels to start from; on the empty region that SelectClipRgn leaves
    // behind for null, it would clip away everything.
    if (!dc->st.hasClip) {
        dc->st.clip = DeviceArea(*dc);
        dc->st.hasClip = true;
    }
    dc->st.clip.Subtract(Region(DeviceRect(*dc, l, t, r, b)));
    dc->InvalidateClip();
    return ClipKind(*dc);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // With no selected clip there is nothing to move, and the call just reports the current kind.
    if (dc->st.hasClip) {
        dc->st.clip.Offset(dx, dy);
        dc->InvalidateClip();
    }
    return ClipKind(*dc);
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    return dc->EffectiveClip().Contains(dc->SurfaceX(x), dc->SurfaceY(y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rc)
        return FALSE;
    // Corners are ordered first because Intersects takes a reversed rectangle as empty. One
    // visible pixel is enough for TRUE.
    RECT o = Ordered(rc->left, rc->top, rc->right, rc->bottom);
    RECT s{dc->SurfaceX(o.left), dc->SurfaceY(o.top), dc->SurfaceX(o.right),
           dc->SurfaceY(o.bottom)};
    return dc->EffectiveClip().Intersects(s) ? TRUE : FALSE;
}
