/*
 * Draws the grid lines of a chart by letting a ruler place them. Each concrete class is both a
 * decoration and a ruler: horizontal lines are placed by a vertical ruler, and vertical lines by a
 * horizontal one. The base class keeps the pens and the extent from low to high that the lines
 * span, and DrawDash paints a full line where a ruler would have a dash. The placing ruler must be
 * set before anything is drawn or measured.
 */
#include "scenekit/grid_lines_decoration.h"

#include <algorithm>
#include <utility>

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {

// A grid's ruler is reversed or not and on one side or the other; it shows no values.
unsigned GridRulerFlags(unsigned flags) {
    // Keeps the two lowest bits and drops the rest, so 7 becomes 3 with rfNoValues added.
    return (flags & 3u) | TRuler::rfNoValues;
}

}  // namespace

TGridLinesDecorationBase::TGridLinesDecorationBase(TObj* parent, const TPoint& ref, int a, int b,
                                                   const TRuler* placingRuler)
    : TRgnDecoration(parent, ref),
      ruler(placingRuler),
      low(std::int16_t(std::min(a, b))),
      high(std::int16_t(std::max(a, b))) {
    // Null arguments install the default pens, so GetPen has one to return for each style from the
    // start.
    SetPens(nullptr, nullptr, nullptr);
}

TGridLinesDecorationBase::~TGridLinesDecorationBase() = default;

void TGridLinesDecorationBase::SetPens(std::unique_ptr<TPen> forLong,
                                       std::unique_ptr<TPen> forMedium,
                                       std::unique_ptr<TPen> forShort) {
    // Ownership of a given pen passes to the array. Null selects the default: solid gray for long
    // and medium dashes, dotted gray for short ones.
    pens[TScale::dsLong] = forLong ? std::move(forLong) : std::make_unique<TPen>(TColour::bkGray);
    pens[TScale::dsMiddle] =
        forMedium ? std::move(forMedium) : std::make_unique<TPen>(TColour::bkGray);
    pens[TScale::dsShort] =
        forShort ? std::move(forShort) : std::make_unique<TPen>(TColour::bkGray, 1, PS_DOT);
}

const TPen& TGridLinesDecorationBase::GetPen(TScale::TDashStyle style) const {
    // A style outside the range falls back to its nearest end, which keeps the index within the
    // array.
    const int i = std::clamp<int>(style, TScale::dsShort, TScale::dsLong);
    return *pens[std::size_t(i)];
}

void TGridLinesDecorationBase::SetLimitsAs(const TRuler* other, int before, int after) {
    int a = other->CoordFromPos(other->GetPosRange().Lower());
    int b = other->CoordFromPos(other->GetPosRange().Upper());
    // A reversed ruler can have the larger coordinate at its lower position. Sorting first lets
    // before extend the smaller end: coordinates 200 and 0 with before 5 and after 10 give low -5
    // and high 210.
    if (a > b) {
        std::swap(a, b);
    }
    low = std::int16_t(a - before);
    high = std::int16_t(b + after);
}

void TGridLinesDecorationBase::SetLimits(int a, int b) {
    // The arguments may come in either order, but both must fit in 16 bits.
    low = std::int16_t(std::min(a, b));
    high = std::int16_t(std::max(a, b));
}

TPoint TGridLinesDecorationBase::PointOfPos(int position) const {
    return ruler->PointFromCoord(ruler->CoordFromPos(position));
}

void TGridLinesDecorationBase::Show(TDC& dc) const {
    ruler->Draw(dc, TPoint(0, 0));
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

// ---- Horizontal lines ----------------------------------------------------------------------

THGridLinesDecoration::THGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b,
                                             double origin, double step,
                                             const TRange<int>& positions,
                                             const TFraction& pixelsPerPos, unsigned flags)
    : TGridLinesDecorationBase(parent, ref, a, b, nullptr),
      TVRuler(origin, step, positions, pixelsPerPos, GridRulerFlags(flags)) {
    // The base received nullptr, so the ruler is set here, once both bases are constructed. Show
    // and PointOfPos follow this pointer.
    SetPlacingRuler(this);
}

THGridLinesDecoration::THGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b,
                                             double min, double max, double step,
                                             const TFraction& pixelsPerPos, unsigned flags)
    : TGridLinesDecorationBase(parent, ref, a, b, nullptr),
      TVRuler(min, max, step, pixelsPerPos, GridRulerFlags(flags)) {
    SetPlacingRuler(this);
}

void THGridLinesDecoration::DrawDash(TDC& dc, const TPoint& p, int,
                                     TScale::TDashStyle style) const {
    // The pen depends on the dash style, so it is selected anew for each dash.
    const TPenSaver saver(dc);
    dc.SelectObject(GetPen(style));
    // Just the y of the dash counts. Its length is ignored, and the line runs from low through
    // high, with one added because LineTo leaves out its end.
    dc.MoveTo(low, p.y);
    dc.LineTo(high + 1, p.y);
}

TRect THGridLinesDecoration::GetRoughRect() const {
    const int first = PointOfPos(GetPosRange().Lower()).y;
    const int last = PointOfPos(GetPosRange().Upper()).y;
    // With low 0, high 100 and lines from y 0 to -50, this gives (0, -50, 100, 0), and (0, -50,
    // 101, 1) after the additions. Those come last, because normalizing could otherwise swap the
    // added pixel to the top edge.
    TRect r = TRect(low, first, high, last).Normalized();
    ++r.right;
    ++r.bottom;
    return r;
}

// ---- Vertical lines ------------------------------------------------------------------------

TVGridLinesDecoration::TVGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b,
                                             double origin, double step,
                                             const TRange<int>& positions,
                                             const TFraction& pixelsPerPos, unsigned flags)
    : TGridLinesDecorationBase(parent, ref, a, b, nullptr),
      THRuler(origin, step, positions, pixelsPerPos, GridRulerFlags(flags)) {
    SetPlacingRuler(this);
}

TVGridLinesDecoration::TVGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b,
                                             double min, double max, double step,
                                             const TFraction& pixelsPerPos, unsigned flags)
    : TGridLinesDecorationBase(parent, ref, a, b, nullptr),
      THRuler(min, max, step, pixelsPerPos, GridRulerFlags(flags)) {
    SetPlacingRuler(this);
}

void TVGridLinesDecoration::DrawDash(TDC& dc, const TPoint& p, int,
                                     TScale::TDashStyle style) const {
    const TPenSaver saver(dc);
    dc.SelectObject(GetPen(style));
    // The counterpart of the horizontal case: the dash supplies x, while low and high are y
    // coordinates.
    dc.MoveTo(p.x, low);
    dc.LineTo(p.x, high + 1);
}

TRect TVGridLinesDecoration::GetRoughRect() const {
    const int first = PointOfPos(GetPosRange().Lower()).x;
    const int last = PointOfPos(GetPosRange().Upper()).x;
    // Here x is the direction that a reversed ruler can turn round: x from 100 to 0 with low 0 and
    // high 50 ends up as (0, 0, 101, 51).
    TRect r = TRect(first, low, last, high).Normalized();
    ++r.right;
    ++r.bottom;
    return r;
}
