/*
 * Horizontal slider that derives its pixel range from the control and thumb widths and draws the
 * groove the thumb runs along.
 */
#include "scenekit/equalizer.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/eq_bitmaps.h"
#include "scenekit/relief.h"
#include "scenekit/scenekit_module.h"

TEqualizer::TEqualizer(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                       int initialPosition, const TRange<int>& range)
    : TEqBase(parent, ecc, rect, IDB_THUMB_ENABLED, IDB_THUMB_DISABLED, IDB_THUMB_FOCUSED,
              IDB_THUMB_MASK, initialPosition, range, GetScenekitModule()) {
    const int w = thumb.Width();
    const int h = thumb.Height();
    const int W = rect.Width();
    // Coordinates are thumb centres: a width of 200 and a thumb 16 wide give 8 to 191.
    coordRange = TRange<int>(w / 2, W - w / 2 - 1);
    Attr.H = h;
    if (positionRange.IsEmpty()) {
        // An empty range means one position per pixel counted from 0, so 8..191 becomes 0..183.
        positionRange = coordRange.Shift(-coordRange.Lower());
    }
    coordinate = static_cast<short>(CoordFromPos(initialPosition));
    thumb.SetHotSpot(TPoint(w / 2, 0));
}

TEqualizer::~TEqualizer() = default;

void TEqualizer::SetRange(const TRange<int>& range) {
    positionRange = range;
    if (HWindow) {
        SetPosWithEvent(position);
    } else {
        SetPos(position);
    }
    // An unchanged position can fall on another pixel under the new range, and SetPos redraws only
    // when the position changes. The coordinate is therefore mapped and drawn again here.
    coordinate = static_cast<short>(CoordFromPos(position));
    if (HWindow) {
        TClientDC dc(HWindow);
        Draw(dc, coordinate);
    }
}

void TEqualizer::DrawBackground(TDC& dc) const {
    TBrush brush(TColour::host);
    dc.FillRect(GetClientRect(), brush);
    const int cl = coordRange.Lower(), cu = coordRange.Upper();
    const int h = thumb.Height();
    DrawRelief(dc, TRect(cl - 1, h / 2 - 2, cu + 3, h / 2 + 2), rsField, 0);
}
