// TSaveRestore: a rectangle region that keeps a bitmap copy of what lies under it, so that an
// object drawn over the background can be erased by putting the saved pixels back. Showing it
// saves the background; other objects drive it directly or through its response functions.
#pragma once

#include <memory>

#include "owl/gdiobjec.h"
#include "scenekit/rect_rgn.h"

class TSaveRestore : public TRectRgn {
  public:
    // The rectangle relative to the reference point, or (second form) a reference point at the
    // rectangle's top-left; a screen-compatible bitmap of the rectangle's size.
    TSaveRestore(TObj* parent, int id, const TPoint& refPoint, const TRect& rect);
    TSaveRestore(TObj* parent, int id, const TRect& rect);
    ~TSaveRestore() override;

    // Save.
    void Show(TDC& dc) const override;

    // A rectangle of another size replaces the bitmap (the saved picture is lost).
    void SetRect(const TRect& r);
    // Remembers the absolute reference point; the pixels under the rectangle go into the
    // bitmap, the rectangle's top-left at the bitmap's top-left.
    void Save(TDC& dc) const;
    // The pixels under part go to the bitmap's top-left (not to part's place in the
    // rectangle).
    void SavePart(TDC& dc, const TRect& part) const;
    // The bitmap's top-left area of part's size (no more than the bitmap holds) goes to part,
    // which is reported to the window as updated.
    void RestorePart(TDC& dc, const TRect& part) const;
    // Puts the saved picture back where Save took it, even when the region has moved since.
    void SmartRestore(TDC& dc) const;

    // The absolute reference point at the last Save; (0, 0) before it.
    const TPoint& GetSavedPosition() const { return savedPosition; }

    // Response functions for event links; each draws through a DC opened on the region.
    void RfSetRect(const TEvInfoBase* info);  // TRect payload
    void RfSave(const TEvInfoBase* info);
    void RfSavePart(const TEvInfoBase* info);  // TRect payload
    void RfRestore(const TEvInfoBase* info);
    void RfSmartRestore(const TEvInfoBase* info);
    void RfRestorePart(const TEvInfoBase* info);  // TRect payload

  private:
    std::unique_ptr<TBitmap> bitmap;
    mutable TPoint savedPosition;
};
