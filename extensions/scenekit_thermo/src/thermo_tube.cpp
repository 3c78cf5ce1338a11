#include "scenekit_thermo/thermo_tube.h"

#include "hostlink/bitmaps.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "scenekit/relief.h"
#include "scenekit/ruler_vertical.h"
#include "scenekit/savers.h"
#include "scenekit_thermo/scenekit_thermo_module.h"
#include "scenekit_thermo/thermo_ids.h"

namespace {

// The tube's top: its cap (the top bitmap) stands 10 pixels below the item's top, the walls and
// the glass inside begin a row lower, so that neither covers the cap.
constexpr int kTubeTop = 10;
constexpr int kGlassTop = kTubeTop + 1;
constexpr int kTubeWidth = 5;
constexpr int kColumnWidth = 4;

int InitialPosition(double value, const TVRuler* ruler) {
    return ruler->GetPosRange().Clamp(ruler->PosFromValue(value));
}

void DrawThermoBitmap(TDC& dc, int id, const TPoint& at) {
    const std::unique_ptr<TBitmap> bitmap =
        MakeBitmap(GetScenekitThermoModule()->GetInstance(), id, 1);
    DrawBitmap(dc, *bitmap, at);
}

void VerticalLine(TDC& dc, int x, int top, int bottom, TColor colour) {
    const TPen pen(colour);
    const TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(x, top);
    dc.LineTo(x, bottom);
}

}  // namespace

TThermoTube::TThermoTube(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                         double value, TVRuler* _ruler)
    : TEqBase(parent, ecc, rect, IDB_THERMO_THUMB_ENABLED, IDB_THERMO_THUMB_DISABLED,
              IDB_THERMO_THUMB_FOCUSED, IDB_THERMO_THUMB_MASK, InitialPosition(value, _ruler),
              _ruler->GetPosRange(), GetScenekitThermoModule()),
      ruler(_ruler) {
    coordRange = TRange<int>(0, ruler->GetGraysLen() - 1);
    coordinate = static_cast<short>(CoordFromPos(position));
    thumb.SetHotSpot(TPoint(0, thumb.Height() / 2));
    ruler->SetOriginPos(ruler->GetPosRange().Lower());
}

TThermoTube::~TThermoTube() = default;

TPoint TThermoTube::PointFromCoord(int c) const {
    return TPoint(Attr.W - 25, Attr.H - 18 - c);
}

int TThermoTube::CoordFromPoint(const TPoint& point) const {
    return Attr.H - 18 - point.y;
}

int TThermoTube::TubeLeft() const {
    return Bottom().x + thumb.Width();
}

void TThermoTube::DrawBackground(TDC& dc) const {
    const TPoint p0 = Bottom();
    const int left = TubeLeft();
    DrawRelief(dc, TRect(0, 0, Attr.W, Attr.H), rsField, 1);
    dc.FillRect(TRect(p0.x - 1, 2, Attr.W - 3, Attr.H - 3), TBrush(TColour::host));
    ruler->Draw(dc, TPoint(p0.x - 3, p0.y));
    DrawThermoBitmap(dc, IDB_THERMO_TOP, TPoint(left, kTubeTop));
    DrawThermoBitmap(dc, IDB_THERMO_BULB, TPoint(left, p0.y));
    DrawTube(dc, TRect(left, kGlassTop, left + kTubeWidth, p0.y));
}

void TThermoTube::DrawTube(TDC& dc, const TRect& r) const {
    VerticalLine(dc, r.left, r.top, r.bottom, TColor(0, 0, 0));
    VerticalLine(dc, r.right, r.top, r.bottom, TColor(0, 0, 0));
    VerticalLine(dc, r.left + 2, r.top, r.bottom, TColor(255, 255, 255));
}

void TThermoTube::DrawMercury(TDC& dc, int c) const {
    const TPoint p0 = Bottom();
    const int x = TubeLeft() + 1;
    const TBrush white(TColor(255, 255, 255));
    if (hidden) {
        DrawThermoBitmap(dc, IDB_THERMO_BULB_EMPTY, TPoint(TubeLeft(), p0.y));
        dc.FillRect(TRect(x, kGlassTop, x + kColumnWidth, p0.y), white);
        return;
    }
    const int top = PointFromCoord(c).y;
    VerticalLine(dc, x, top, p0.y, TColor(192, 192, 192));
    VerticalLine(dc, x + 2, top, p0.y, TColor(192, 192, 192));
    VerticalLine(dc, x + 3, top, p0.y, TColor(128, 128, 128));
    dc.FillRect(TRect(x, kGlassTop, x + kColumnWidth, top), white);
}

void TThermoTube::Draw(TDC& dc, int c) {
    TEqBase::Draw(dc, c);
    DrawMercury(dc, c);
}

void TThermoTube::PaintBackground(TDC& dc) {
    TEqBase::PaintBackground(dc);
    DrawMercury(dc, coordinate);
}
