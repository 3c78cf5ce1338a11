#include "scenekit/animat_transparent.h"

#include "animat_fault.h"
#include "owl/module.h"
#include "win/windows.h"

namespace {

HINSTANCE InstanceOf(const TRgn& rgn, TModule* module) {
    TModule* m = scenekit::detail::PictureModule(rgn, module);
    return m ? m->GetInstance() : nullptr;
}

}  // namespace

TTransparentObj::TTransparentObj(TObj* parent, int id, const TRect& r, TMode updateModes, int,
                                 TModule* module, int bitmapId)
    : TTransparentObj(parent, id, r, updateModes, module, bitmapId, TAsIs{}) {
    if (picture.GetSize() != rect.Size()) {
        scenekit::detail::AnimationFault(*this, "Rgn & Bmp sizes are not equal",
                                         MB_ICONEXCLAMATION);
    }
}

TTransparentObj::TTransparentObj(TObj* parent, int id, const TRect& r, TMode updateModes,
                                 TModule* module, int bitmapId, TAsIs)
    : TOAnimatBase(parent, id, r, updateModes),
      picture(bitmapId ? bitmapId : id, (bitmapId ? bitmapId : id) + 1, InstanceOf(*this, module)) {
}

bool TTransparentObj::Contains(const TPoint& p) const {
    return rect.Contains(p) && picture.IsOpaque(p);
}

void TTransparentObj::RestorePart(TDC& dc, const TRect part) const {
    picture.Draw(dc, TPoint(0, 0), part);
    AddUpdatedRect(dc, part);
}
