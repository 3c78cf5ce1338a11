#include "scenekit_optics/wl_equalizer.h"

#include "hostlink/cursors.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/relief.h"
#include "scenekit_optics/optics_ids.h"
#include "scenekit_optics/scenekit_optics_module.h"
#include "scenekit_optics/spectrum.h"

namespace {

// The thumb's coordinates stay this far from the ends; the strip one pixel further.
constexpr int kCoordMargin = 17;
constexpr int kStripMargin = 18;

}  // namespace

TWLEqualizer::TWLEqualizer(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                           int initialPosition)
    : TEqBase(parent, ecc, rect, IDB_WLTHUMB_ENABLED, IDB_WLTHUMB_DISABLED, IDB_WLTHUMB_FOCUSED,
              IDB_WLTHUMB_MASK, initialPosition, TRange<int>(TSpectrum::minWL, TSpectrum::maxWL),
              GetScenekitOpticsModule()) {
    coordRange = TRange<int>(kCoordMargin, rect.Width() - kCoordMargin - 1);
    coordinate = static_cast<short>(CoordFromPos(position));
    thumb.SetHotSpot(TPoint(thumb.Width() / 2, thumb.Height()));
    SetCursor(GetCursorsModule(), IDC_DRAGREADY);
}

TWLEqualizer::~TWLEqualizer() = default;

void TWLEqualizer::MouseButtonDown(const TPoint& point) {
    SetCursor(GetCursorsModule(), IDC_DRAGBUSY);
    TEqBase::MouseButtonDown(point);
}

void TWLEqualizer::MouseButtonUp(const TPoint& point) {
    SetCursor(GetCursorsModule(), IDC_DRAGREADY);
    TLineCtl::MouseButtonUp(point);
}

TPoint TWLEqualizer::PointFromCoord(int c) const {
    return TPoint(c, Attr.H);
}

TRect TWLEqualizer::StripRect(const TRect& client) {
    return TRect(client.left + kStripMargin, client.top + 1, client.right - kStripMargin,
                 client.bottom - 1);
}

void TWLEqualizer::DrawBackground(TDC& dc) const {
    const TRect client = GetClientRect();
    dc.FillRect(client, TBrush(TColor(0, 0, 0)));
    DrawRelief(dc, client, rsOutline, 0);
    TSpectrum::DrawHorz(dc, StripRect(client), 1);
}
