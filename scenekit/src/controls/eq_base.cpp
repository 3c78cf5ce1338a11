/*
 * Gives sliders with a bitmap thumb their drawing and their mapping between positions and pixel
 * coordinates. SetupWindow prepares an off-screen background that the thumb is moved over. Mouse
 * input is turned into a clamped coordinate, drawn, and then converted to a position. The mapping
 * needs a coordRange, which a derived constructor has to set.
 */
#include "scenekit/eq_base.h"

#include "hostlink/bitmaps.h"
#include "owl/dc.h"
#include "owl/module.h"
#include "scenekit/draw_helpers.h"

namespace {

HINSTANCE InstanceOf(TModule* module) {
    return module ? module->GetInstance() : nullptr;
}

}  // namespace

TEqBase::TEqBase(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect, int enabled,
                 int disabled, int focused, int mask, int initialPosition, const TRange<int>& range,
                 TModule* mod)
    : enabledThumb(static_cast<short>(enabled)),
      disabledThumb(static_cast<short>(disabled)),
      focusedThumb(static_cast<short>(focused)),
      module(mod),
      thumb(enabled, mask, InstanceOf(mod), nullptr),
      positionRange(range),
      thumbId(enabled) {
    TLineCtl::Init(parent, ecc, rect, initialPosition);
}

TEqBase::~TEqBase() = default;

void TEqBase::SetupWindow() {
    TLineCtl::SetupWindow();
    background.reset();
    background = std::make_unique<TBmp>(GetClientRect().Size());
    // The thumb is given the address of the bitmap inside the new TBmp, so this call has to be
    // repeated whenever background is rebuilt.
    thumb.SetBackground(&background->GetBitmap());
    TBmp::TBmpDCPtr dc(*background);
    DrawBackground(*dc);
}

void TEqBase::PaintBackground(TDC& dc) {
    if (background) {
        background->DrawWhole(dc, TPoint(0, 0));
    }
}

void TEqBase::Draw(TDC& dc, int c) {
    if (hidden) {
        return;
    }
    thumb.Move(dc, PointFromCoord(c));
}

void TEqBase::ChangeThumb(TDC& dc, int id) {
    // The new bitmap is loaded even while the control is hidden, so the thumb already matches the
    // state when it is next drawn.
    if (id != thumbId) {
        thumb.Set(MakeBitmap(InstanceOf(module), id, 1));
        thumbId = id;
    }
    if (hidden) {
        return;
    }
    thumb.Show(dc, PointFromCoord(coordinate));
}

void TEqBase::ShowFocused(TDC& dc) {
    ChangeThumb(dc, focusedThumb);
}

void TEqBase::ShowEnabled(TDC& dc) {
    ChangeThumb(dc, enabledThumb);
}

void TEqBase::ShowDisabled(TDC& dc) {
    ChangeThumb(dc, disabledThumb);
}

void TEqBase::ShowHidden(TDC& dc) {
    thumb.Hide(dc);
}

int TEqBase::PosFromCoord(int x) const {
    const int pl = positionRange.Lower(), pu = positionRange.Upper();
    const int cl = coordRange.Lower(), cu = coordRange.Upper();
    // An empty coordinate span yields the lower position instead of a division by zero. With
    // positions 0..100 over coordinates 8..191, x = 99 gives 100 * 91 / 183 = 49.7, which rounds
    // to 50.
    const int r = cu - cl == 0 ? 0 : Round(double(pu - pl) * (x - cl) / (cu - cl));
    return positionRange.Clamp(r + pl);
}

int TEqBase::CoordFromPos(int p) const {
    const int pl = positionRange.Lower(), pu = positionRange.Upper();
    const int cl = coordRange.Lower(), cu = coordRange.Upper();
    const int r = pu - pl == 0 ? 0 : Round(double(cu - cl) * (p - pl) / (pu - pl));
    return coordRange.Clamp(r + cl);
}

void TEqBase::MouseButtonDown(const TPoint& point) {
    const int x = coordRange.Clamp(CoordFromPoint(point));
    // The comparison follows the clamping, so a drag beyond either end repeats the end coordinate
    // and stops here.
    if (x == coordinate) {
        return;
    }
    coordinate = static_cast<short>(x);
    if (HWindow) {
        TClientDC dc(HWindow);
        Draw(dc, x);
    }
    const int p = PosFromCoord(x);
    // Several pixels can share one position, so the thumb may follow the mouse without any
    // EventMove being sent.
    if (p != position) {
        position = static_cast<short>(p);
        EventMove();
    }
}

void TEqBase::MouseMove(const TPoint& point) {
    MouseButtonDown(point);
}
