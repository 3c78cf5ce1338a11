/*
 * Keeps a copy of a rectangle of the window in a bitmap, so that what is drawn over it later can
 * be undone. Show() saves the picture, and Save() also notes its absolute place. RestorePart()
 * copies back relative to the DC's origin, while SmartRestore() goes to the place of the last
 * Save(), even if the object has moved since. The Rf methods offer the same work to event handlers
 * and open a DC where they need one.
 */
#include "scenekit/save_restore.h"

#include <algorithm>

#include "hostlink/bitmaps.h"
#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/savers.h"

namespace {

constexpr const char* kSource = "SAVEREST";

// A colour bitmap of the rectangle's size; an empty rectangle still gets one pixel.
std::unique_ptr<TBitmap> BitmapFor(const TRect& r) {
    return MakeBitmap(TSize(std::max(1, r.Width()), std::max(1, r.Height())), 0);
}

}  // namespace

TSaveRestore::TSaveRestore(TObj* parent, int id, const TPoint& refPoint, const TRect& r)
    : TRectRgn(parent, id, refPoint, r), bitmap(BitmapFor(r)) {}

TSaveRestore::TSaveRestore(TObj* parent, int id, const TRect& r)
    : TRectRgn(parent, id, r), bitmap(BitmapFor(rect)) {}

TSaveRestore::~TSaveRestore() = default;

void TSaveRestore::Show(TDC& dc) const {
    Save(dc);
}

void TSaveRestore::SetRect(const TRect& r) {
    // A new size drops the saved picture along with the old bitmap; a mere move keeps it.
    if (r.Size() != rect.Size()) {
        bitmap = BitmapFor(r);
    }
    // Comes last, because the test above needs the old rectangle.
    TRectRgn::SetRect(r);
}

void TSaveRestore::Save(TDC& dc) const {
    // SavePart() on its own does not note the place, so SmartRestore() still aims at the last full
    // Save().
    savedPosition = GetAbsRefPoint();
    SavePart(dc, rect);
}

void TSaveRestore::SavePart(TDC& dc, const TRect& part) const {
    // A part lands at the bitmap's corner whatever its position, so it must be restored with the
    // rectangle it was saved with, before another save overwrites it. Sizes are cut to the bitmap:
    // a part of 50 by 10 on a bitmap of 40 by 40 copies 40 by 10.
    const int w = std::min(part.Width(), bitmap->Width());
    const int h = std::min(part.Height(), bitmap->Height());
    if (w <= 0 || h <= 0) {
        return;
    }
    TMemoryDC memory(dc);
    memory.SelectObject(*bitmap);
    memory.BitBlt(0, 0, w, h, dc, part.left, part.top, SRCCOPY);
}

void TSaveRestore::RestorePart(TDC& dc, const TRect& part) const {
    const int w = std::min(part.Width(), bitmap->Width());
    const int h = std::min(part.Height(), bitmap->Height());
    if (w <= 0 || h <= 0) {
        return;
    }
    {
        // The inner block ends this DC, and with it the hold on the bitmap, before the change is
        // reported.
        TMemoryDC memory(dc);
        memory.SelectObject(*bitmap);
        dc.BitBlt(part.left, part.top, w, h, memory, 0, 0, SRCCOPY);
    }
    // Reports the area really copied, which can be smaller than the part asked for.
    AddUpdatedRect(dc, TRect(part.TopLeft(), TSize(w, h)));
}

void TSaveRestore::SmartRestore(TDC& dc) const {
    // With the region back at its absolute place of the last Save, the origin would be there.
    TRefPointSaver origin(dc);
    dc.SetViewportOrg(savedPosition);
    RestorePart(dc, rect);
}

void TSaveRestore::RfSetRect(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TRect>(info, kSource, __LINE__)) {
        SetRect(*i->GetData());
    }
}

void TSaveRestore::RfSave(const TEvInfoBase*) {
    // This DC has its origin at the object, so rect fits as it stands.
    TObjDC dc(this);
    Save(dc);
}

void TSaveRestore::RfSavePart(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TRect>(info, kSource, __LINE__)) {
        TObjDC dc(this);
        SavePart(dc, *i->GetData());
    }
}

void TSaveRestore::RfRestore(const TEvInfoBase*) {
    TObjDC dc(this);
    RestorePart(dc, rect);
}

void TSaveRestore::RfSmartRestore(const TEvInfoBase*) {
    TObjDC dc(this);
    SmartRestore(dc);
}

void TSaveRestore::RfRestorePart(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TRect>(info, kSource, __LINE__)) {
        TObjDC dc(this);
        RestorePart(dc, *i->GetData());
    }
}
