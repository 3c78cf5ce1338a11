#include "hostlink/memory_dc.h"

TMemoryDCx::TMemoryDCx(TBitmap* bitmap, const TPoint& origin) : TMemoryDC() {
    Setup(origin);
    if (bitmap) {
        SelectObject(*bitmap);
    }
}

TMemoryDCx::TMemoryDCx(const TDC& dc) : TMemoryDC(dc) {
    Setup(TPoint(0, 0));
}

TMemoryDCx::~TMemoryDCx() {
    SetViewportOrg(TPoint(0, 0));
}

void TMemoryDCx::Setup(const TPoint& origin) {
    ::SetMapMode(GetHDC(), MM_TEXT);
    SetViewportOrg(origin);
    SetWindowOrg(TPoint(0, 0));
    SetROP2(R2_COPYPEN);
    SetBkMode(TRANSPARENT);
}
