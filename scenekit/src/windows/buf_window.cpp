#include "scenekit/buf_window.h"

#include <cstdint>
#include <limits>

#include "classlib/checks.h"
#include "hostlink/bitmaps.h"
#include "hostlink/colour.h"
#include "hostlink/memory_dc.h"
#include "owl/dc.h"
#include "scenekit/rgn.h"

namespace {

// Width times height as the 32-bit signed product.
std::int32_t Area(const TRect& r) {
    return std::int32_t(std::int64_t(r.Width()) * r.Height());
}

TRect Bounding(const TRect& a, const TRect& b) {
    return TRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

}  // namespace

TBufWindow::TBufWindow(TObjWindow* parent, int id, const TRect& rect, const TPoint& refPoint)
    : TObjWindow(parent, id, rect, refPoint) {}

TBufWindow::~TBufWindow() = default;

void TBufWindow::SetupWindow() {
    PRECONDITION(!bmpBuffer, "! bmpBuffer");
    bmpBuffer = MakeBitmap(Size(), 0);
    TObjWindow::SetupWindow();
    TObjDCPtr p(this);
    p->FillRect(GetRect(), TBrush(TColour::frg));
    if (WorksNow()) {
        ShowAll(*p);
    }
    // Nothing is copied on release: the first paint shows the buffer.
    rectCount = 0;
}

void TBufWindow::OpenDC() {
    PRECONDITION(!dc, "! dc");
    dc = std::make_unique<TMemoryDCx>(bmpBuffer.get(), TPoint(0, 0));
    whole = 0;
    rectCount = 0;
}

void TBufWindow::AddUpdatedRect(TDC& dc, const TRect& rect) const {
    if (whole) {
        return;
    }
    const TRect r = rect + dc.GetViewportOrg();
    // An empty rectangle changes nothing on the screen.
    if (r.IsEmpty()) {
        return;
    }
    const std::int64_t areaR = Area(r);
    std::uint32_t smallest = std::numeric_limits<std::uint32_t>::max();
    int smallestAt = 0;
    for (int i = 0; i < rectCount; ++i) {
        TRect& s = rects[std::size_t(i)];
        const TRect u = Bounding(s, r);
        const std::int32_t areaU = Area(u);
        if (areaU < std::int64_t(Area(s)) + areaR + 100) {
            s = u;
            return;
        }
        if (std::uint32_t(areaU) < smallest) {
            smallest = std::uint32_t(areaU);
            smallestAt = i;
        }
    }
    if (rectCount < maxUpdatedRects) {
        rects[std::size_t(rectCount++)] = r;
    } else {
        rects[std::size_t(smallestAt)] |= r;
    }
}

void TBufWindow::AddUpdatedRoughRect(TDC& dc, const TRgn* rgn) const {
    if (!whole && rgn) {
        AddUpdatedRect(dc, rgn->GetRoughRect());
    }
}

void TBufWindow::SetWholeUpdatedRect(TDC&) const {
    if (!whole) {
        rectCount = 1;
        rects[0] = TRect(0, 0, Width(), Height());
        whole = 1;
    }
}

void TBufWindow::CloseDC() {
    if (GetHandle() && rectCount > 0) {
        TClientDC screen(GetHandle());
        for (int i = 0; i < rectCount; ++i) {
            const TRect& r = rects[std::size_t(i)];
            dc->SetViewportOrg(TPoint(0, 0));
            screen.BitBlt(r, *dc, r.TopLeft(), SRCCOPY);
        }
    }
    dc.reset();
}

void TBufWindow::Paint(TDC& paintDC, bool, TRect& rect) {
    TObjDCPtr p(this);
    p->SetViewportOrg(TPoint(0, 0));
    paintDC.BitBlt(rect, *p, rect.TopLeft(), SRCCOPY);
}

void TBufWindow::OnAppearance() {
    ShowAll();
}
