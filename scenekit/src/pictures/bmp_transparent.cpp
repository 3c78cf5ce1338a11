#include "scenekit/bmp_transparent.h"

#include "classlib/checks.h"
#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "owl/dc.h"

namespace {

constexpr DWORD ropDestAndNotSource = 0x00220326;

}  // namespace

TTranBmp::TTranBmp(int resId, TColor transparent, HINSTANCE instance) : TBmp(resId, instance) {
    SetTranCol(transparent);
}

TTranBmp::TTranBmp(int pictureId, int maskId, HINSTANCE instance)
    : TBmp(pictureId, instance), mask(MakeBitmap(instance, maskId, 1)) {
    PRECONDITION(mask->Width() == TBmp::GetSize().cx && mask->Height() == TBmp::GetSize().cy,
                 "mask->Width () == TBmp::GetSize ().cx && mask->Height () == TBmp::GetSize ().cy");
}

TTranBmp::TTranBmp(const TBitmap& bitmap, TColor transparent) : TBmp(bitmap) {
    SetTranCol(transparent);
}

TTranBmp::TTranBmp(const TTranBmp& other)
    : TBmp(other), mask(std::make_unique<TBitmap>(*other.mask)) {}

TTranBmp::~TTranBmp() = default;

void TTranBmp::SetTranCol(TColor transparent) {
    mask.reset();
    mask = MakeBitmap(GetSize(), 1);
    const TPictureDC picture(*this);
    TMemoryDCx maskDC(mask.get(), TPoint(0, 0));
    // Whole picture, in the coordinates of its DC (origin at the hot spot).
    const TPoint corner = -GetHotSpot();
    const TColor oldBk = picture->SetBkColor(transparent);
    maskDC.BitBlt(0, 0, Width(), Height(), *picture, corner.x, corner.y, SRCCOPY);
    picture->SetBkColor(TColor::White);
    const TColor oldText = picture->SetTextColor(TColor::Black);
    picture->BitBlt(corner.x, corner.y, Width(), Height(), maskDC, 0, 0, ropDestAndNotSource);
    picture->SetBkColor(oldBk);
    picture->SetTextColor(oldText);
}

void TTranBmp::Draw(TDC& dc, const TPoint at, const TRect part) const {
    const TRect target = part + at;
    const TPoint source = part.TopLeft() + GetHotSpot();
    const TColor oldText = dc.SetTextColor(TColor::Black);
    const TColor oldBk = dc.SetBkColor(TColor::White);
    {
        TMemoryDCx maskDC(mask.get(), TPoint(0, 0));
        dc.BitBlt(target, maskDC, source, SRCAND);
    }
    {
        const TPictureDC picture(*this);
        dc.BitBlt(target, *picture, part.TopLeft(), SRCPAINT);
    }
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBk);
}

bool TTranBmp::IsOpaque(const TPoint q) const {
    const TPoint m = q + GetHotSpot();
    if (m.x < 0 || m.y < 0 || m.x >= mask->Width() || m.y >= mask->Height()) {
        return false;
    }
    TMemoryDCx maskDC(mask.get(), TPoint(0, 0));
    return maskDC.GetPixel(m.x, m.y) == TColor::Black;
}
