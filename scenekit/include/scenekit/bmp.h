// TBmp: an owned picture with a size, a hot spot and an optional memory DC for drawing into it.
// Picture coordinates are relative to the hot spot: the whole picture is the rectangle from
// minus the hot spot, of the picture's size.
#pragma once

#include <memory>

#include "hostlink/memory_dc.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"
#include "win/windows.h"

class TDC;

class TBmp {
  public:
    // The bitmap resource id of the module (a missing one is reported and gives 1 x 1).
    TBmp(int resId, HINSTANCE instance);
    // Owns a copy of the bitmap.
    explicit TBmp(const TBitmap& bitmap);
    // A new black screen-compatible picture of the size.
    explicit TBmp(const TSize& size);
    // Size, hot spot and a copy of the other's pixels; no memory DC.
    TBmp(const TBmp& other);
    TBmp& operator=(const TBmp&) = delete;
    virtual ~TBmp();

    // Copies part r (picture coordinates) to dc so that the hot spot lands on at.
    virtual void Draw(TDC& dc, const TPoint at, const TRect part) const;
    // The picture's rectangle in dc coordinates when its hot spot is at at.
    virtual TRect GetBounds(const TPoint at) const;

    // The whole picture with its hot spot at at.
    void DrawWhole(TDC& dc, const TPoint& at) const;
    // The picture becomes a snapshot of the area GetBounds (at) of dc, in a bitmap compatible
    // with dc.
    void GetImage(TDC& dc, const TPoint& at);

    // Takes the bitmap; the size follows it. A captured memory DC stays valid and selects it.
    void Set(std::unique_ptr<TBitmap> bitmap);

    // A memory DC on the picture with the hot spot as origin, kept until ReleaseDC; any
    // earlier one is deleted first.
    TMemoryDCx* CaptureDC();
    void ReleaseDC();
    TMemoryDCx* GetDC() const { return memDC.get(); }

    const TSize& GetSize() const { return size; }
    int Width() const { return size.cx; }
    int Height() const { return size.cy; }
    const TPoint& GetHotSpot() const { return hotSpot; }
    // A captured memory DC follows the hot spot.
    void SetHotSpot(const TPoint& point);
    const TBitmap& GetBitmap() const { return *bitmap; }
    TBitmap& GetBitmap() { return *bitmap; }

    // Scoped CaptureDC / ReleaseDC.
    class TBmpDCPtr {
      public:
        explicit TBmpDCPtr(TBmp& bmp) : bmp_(bmp), dc_(bmp.CaptureDC()) {}
        ~TBmpDCPtr() { bmp_.ReleaseDC(); }
        TBmpDCPtr(const TBmpDCPtr&) = delete;
        TBmpDCPtr& operator=(const TBmpDCPtr&) = delete;

        TMemoryDCx& operator*() const { return *dc_; }
        TMemoryDCx* operator->() const { return dc_; }

      private:
        TBmp& bmp_;
        TMemoryDCx* dc_;
    };

  protected:
    // A memory DC selecting the picture with the hot spot as origin: the captured one when
    // there is one (a bitmap can be selected into one DC only), otherwise a temporary one.
    class TPictureDC {
      public:
        explicit TPictureDC(const TBmp& bmp);
        TMemoryDCx& operator*() const { return *dc_; }
        TMemoryDCx* operator->() const { return dc_; }

      private:
        std::unique_ptr<TMemoryDCx> own_;
        TMemoryDCx* dc_;
    };

  private:
    TSize size;
    TPoint hotSpot;
    std::unique_ptr<TMemoryDCx> memDC;
    std::unique_ptr<TBitmap> bitmap;
};
