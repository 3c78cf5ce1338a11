#include "scenekit/bmp_gray.h"

#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "owl/dc.h"

namespace {

constexpr DWORD ropDestAndNotPattern = 0x000A0329;
constexpr DWORD ropDestOrPattern = 0x00FA0089;

// The 8 x 8 stipple: every other pixel, in colour on black.
TBrush StippleBrush(TColor colour) {
    auto pattern = MakeBitmap(TSize(8, 8), 0);
    {
        TMemoryDCx dc(pattern.get(), TPoint(0, 0));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                dc.SetPixel(x, y, (x + y) % 2 ? colour : TColor::Black);
            }
        }
    }
    return TBrush(*pattern);
}

}  // namespace

void TGrayBmp::GraySelf() {
    const TPictureDC picture(*this);
    const TRect whole = GetBounds(TPoint(0, 0));
    const TBrush clear = StippleBrush(TColor::White);
    const TBrush grey = StippleBrush(TColor::LtGray);
    const HGDIOBJ old = ::SelectObject(*picture, clear);
    picture->PatBlt(whole, ropDestAndNotPattern);
    ::SelectObject(*picture, grey);
    picture->PatBlt(whole, ropDestOrPattern);
    ::SelectObject(*picture, old);
}

TGrayBmp* GrayCopyOf(const TBmp& face) {
    auto* gray = new TGrayBmp(face.GetBitmap());
    gray->GraySelf();
    return gray;
}
