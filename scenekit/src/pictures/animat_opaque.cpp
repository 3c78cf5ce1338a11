#include "scenekit/animat_opaque.h"

#include "animat_fault.h"
#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "owl/dc.h"
#include "owl/module.h"

namespace {

HINSTANCE InstanceOf(const TRgn& rgn, TModule* module) {
    TModule* m = scenekit::detail::PictureModule(rgn, module);
    return m ? m->GetInstance() : nullptr;
}

}  // namespace

TOpaqueObj::TOpaqueObj(TObj* parent, int id, const TRect& r, TMode updateModes, int fit,
                       TModule* module, int bitmapId)
    : TOAnimatBase(parent, id, r, updateModes),
      picture(bitmapId ? bitmapId : id, InstanceOf(*this, module)) {
    const TSize size = rect.Size();
    if (fit == 0) {
        if (picture.GetSize() != size && size.cx > 0 && size.cy > 0) {
            auto fitted = MakeBitmap(size, 0);
            {
                TMemoryDCx target(fitted.get(), TPoint(0, 0));
                TMemoryDC source(static_cast<const TDC&>(target));
                source.SelectObject(picture.GetBitmap());
                target.StretchBlt(TRect(TPoint(0, 0), size), source,
                                  TRect(TPoint(0, 0), picture.GetSize()), SRCCOPY);
            }
            picture.Set(std::move(fitted));
        }
    } else if (picture.GetSize() != size) {
        scenekit::detail::AnimationFault(*this, "The size of bitmap and _r should be the same");
    }
}

TOpaqueObj::TOpaqueObj(TObj* parent, int id, const TRect& r, TMode updateModes, TModule* module,
                       int bitmapId, TAsIs)
    : TOAnimatBase(parent, id, r, updateModes),
      picture(bitmapId ? bitmapId : id, InstanceOf(*this, module)) {}

void TOpaqueObj::RestorePart(TDC& dc, const TRect part) const {
    picture.Draw(dc, TPoint(0, 0), part);
    AddUpdatedRect(dc, part);
}
