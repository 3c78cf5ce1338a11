#include "scenekit/scroll_ruler.h"

#include <algorithm>

#include "hostlink/bitmaps.h"
#include "hostlink/colour.h"
#include "hostlink/cursors.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "scenekit/ruler_horizontal.h"
#include "scenekit/scenekit_module.h"

namespace {

HINSTANCE ScenekitInstance() {
    TModule* module = GetScenekitModule();
    return module ? module->GetInstance() : nullptr;
}

constexpr unsigned kAutoGrays = 0x10;

}  // namespace

TScrollRuler::TScrollRuler(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                           double value, THRuler* _ruler)
    : pointer(IDB_BAND_POINTER_ENABLED, IDB_BAND_POINTER_MASK, ScenekitInstance()),
      ruler(_ruler),
      tape(GetRulerSize(_ruler, rect), GetZoomSize(_ruler, rect)),
      lowestValue(_ruler->GetMinValue()),
      highestValue(_ruler->GetMaxValue()) {
    TLineCtl::Init(parent, ecc, rect, ruler->PosFromValue(value));
    tape.SetZoomOrg(0, 0);
    Attr.H = ruler->GetSize().cy + 4;
    pointer.SetHotSpot(TPoint(pointer.Width() / 2, 0));
    ruler->SetOriginPos(ruler->GetPosRange().Lower());
    ruler->SetFlags(ruler->GetFlags() | kAutoGrays);
    SetCursor(GetCursorsModule(), IDC_DRAGREADY);
    // The position is not clamped here: a value outside the ruler keeps its coordinate.
    coordinate = static_cast<short>(CoordFromPos(position));
}

TScrollRuler::~TScrollRuler() = default;

TSize TScrollRuler::GetRulerSize(const THRuler* r, const TRect& rect) {
    return TSize(rect.Width() + r->GetBlacksLen() - 5, r->GetSize().cy);
}

TSize TScrollRuler::GetZoomSize(const THRuler* r, const TRect& rect) {
    return TSize(rect.Width() - 4, r->GetSize().cy);
}

double TScrollRuler::GetValue() const {
    return ruler->ValueFromPos(position);
}

TRange<int> TScrollRuler::GetPosRange() const {
    return ruler->GetPosRange();
}

int TScrollRuler::CoordFromPos(int pos) const {
    return ruler->CoordFromPos(pos);
}

int TScrollRuler::PosFromCoord(int c) const {
    return ruler->PosFromCoord(c);
}

void TScrollRuler::SetRange(double min, double max) {
    ruler->SetRange(std::max(min, lowestValue), std::min(max, highestValue));
    SetBmpFromRuler();
    if (HWindow) {
        SetPosWithEvent(position);
        TClientDC dc(HWindow);
        Draw(dc, coordinate);
    } else {
        SetPos(position);
    }
}

void TScrollRuler::SetBmpFromRuler() {
    TBmp::TBmpDCPtr dc(tape);
    TBrush brush(TColour::bkg);
    dc->FillRect(TRect(TPoint(0, 0), tape.GetSize()), brush);
    ruler->Draw(*dc, TPoint(Attr.W / 2 - 2, 0));
}

TPoint TScrollRuler::PointerSpot() const {
    return TPoint(Attr.W / 2, 0);
}

void TScrollRuler::Draw(TDC& dc, int x) {
    const TRect client = HWindow ? GetClientRect() : TRect(0, 0, Attr.W, Attr.H);
    TBmp buffer(client.Size());
    {
        TBmp::TBmpDCPtr mem(buffer);
        TPen pen(TColour::frg);
        TBrush brush(hidden ? TColour::hidden : TColour::bkg);
        mem->SelectObject(pen);
        mem->SelectObject(brush);
        mem->Rectangle(client);
        mem->RestoreBrush();
        mem->RestorePen();
        if (!hidden) {
            tape.SetZoomOrg(x, 0);
            tape.DrawWhole(*mem, TPoint(2, 2));
        }
        pointer.DrawWhole(*mem, PointerSpot());
    }
    buffer.DrawWhole(dc, TPoint(0, 0));
}

void TScrollRuler::SetupWindow() {
    TLineCtl::SetupWindow();
    SetBmpFromRuler();
}

void TScrollRuler::PaintBackground(TDC& dc) {
    Draw(dc, coordinate);
}

void TScrollRuler::ShowHidden(TDC& dc) {
    Draw(dc, coordinate);
}

void TScrollRuler::ShowFocused(TDC& dc) {
    ChangePointer(dc, IDB_BAND_POINTER_FOCUSED);
}

void TScrollRuler::ShowEnabled(TDC& dc) {
    ChangePointer(dc, IDB_BAND_POINTER_ENABLED);
}

void TScrollRuler::ShowDisabled(TDC& dc) {
    ChangePointer(dc, IDB_BAND_POINTER_DISABLED);
}

void TScrollRuler::ChangePointer(TDC& dc, int id) {
    if (id != pointerId) {
        pointer.Set(MakeBitmap(ScenekitInstance(), id, 1));
        pointerId = id;
    }
    pointer.DrawWhole(dc, PointerSpot());
}

void TScrollRuler::MouseButtonDown(const TPoint& point) {
    SetCursor(GetCursorsModule(), IDC_DRAGBUSY);
    lastX = static_cast<short>(point.x);
}

void TScrollRuler::MouseMove(const TPoint& point) {
    const int d = lastX - point.x;
    if (d == 0) {
        return;
    }
    const TRange<int> range = GetPosRange();
    int a = coordinate + d;
    if (a > CoordFromPos(range.Upper())) {
        a = CoordFromPos(range.Upper());
    }
    if (a < CoordFromPos(range.Lower())) {
        a = CoordFromPos(range.Lower());
    }
    if (a == coordinate) {
        return;
    }
    coordinate = static_cast<short>(a);
    if (HWindow) {
        TClientDC dc(HWindow);
        Draw(dc, a);
    }
    lastX = static_cast<short>(point.x);
    const int q = PosFromCoord(coordinate);
    if (q != position) {
        position = static_cast<short>(q);
        EventMove();
    }
}

void TScrollRuler::MouseButtonUp(const TPoint& point) {
    SetCursor(GetCursorsModule(), IDC_DRAGREADY);
    TLineCtl::MouseButtonUp(point);
}
