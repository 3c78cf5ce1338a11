/*
 * Draws a ruler as a chart axis, with an optional arrow running past the ends of its range and an
 * optional caption near the tip. The ruler base class turns positions into points, and the begin
 * and end points add the signed offsets kept by SetArrow. Show and GetRoughRect both start from
 * those points, so a change to the offsets moves the arrow, the caption and the reported area
 * together.
 */
#include "scenekit/axis_decoration.h"

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/metatext.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {
constexpr int kArrowHead = 9;
}  // namespace

template <class R>
TAxisDecoration<R>::TAxisDecoration(TObj* parent, const TPoint& ref, std::string _caption,
                                    double origin, double step, const TRange<int>& positions,
                                    const TFraction& pixelsPerPos, unsigned flags)
    : TRgnDecoration(parent, ref),
      R(origin, step, positions, pixelsPerPos, flags),
      caption(std::move(_caption)) {
    // Called from the body because the signs depend on Reversed(), which needs the ruler base to
    // be constructed.
    SetArrow(3, 20);
}

template <class R>
TAxisDecoration<R>::TAxisDecoration(TObj* parent, const TPoint& ref, std::string _caption,
                                    double min, double max, double step,
                                    const TFraction& pixelsPerPos, unsigned flags)
    : TRgnDecoration(parent, ref),
      R(min, max, step, pixelsPerPos, flags),
      caption(std::move(_caption)) {
    SetArrow(3, 20);
}

template <class R>
void TAxisDecoration<R>::SetArrow(int back, int front) {
    // Back 3 and front 20 are stored as -3 and 20, or as 3 and -20 on a reversed ruler. Both must
    // fit in 16 bits.
    if (Reversed()) {
        beginOffset = std::int16_t(back);
        endOffset = std::int16_t(-front);
    } else {
        beginOffset = std::int16_t(-back);
        endOffset = std::int16_t(front);
    }
}

template <class R>
TPoint TAxisDecoration<R>::GetBeginPoint() const {
    return R::PointFromCoord(R::CoordFromPos(R::GetPosRange().Lower())) + AlongAxis(beginOffset);
}

template <class R>
TPoint TAxisDecoration<R>::GetEndPoint() const {
    return R::PointFromCoord(R::CoordFromPos(R::GetPosRange().Upper())) + AlongAxis(endOffset);
}

template <class R>
bool TAxisDecoration<R>::ValuesOnDefaultSide() const {
    const unsigned f = R::GetFlags();
    // True when both flags are set or neither is, since reversing the ruler and choosing the other
    // side cancel out.
    return ((f & TRuler::rfReversed) != 0) == ((f & TRuler::rfOtherSide) != 0);
}

template <class R>
TPoint TAxisDecoration<R>::CaptionOffset() const {
    const bool below = ValuesOnDefaultSide();
    if constexpr (horizontal) {
        // Offset and alignment have to agree: (0, -5) goes with TA_BOTTOM, so the text grows away
        // from the line and not across it.
        return below ? TPoint(0, -5) : TPoint(0, 5);
    } else {
        return below ? TPoint(5, 0) : TPoint(-5, 0);
    }
}

template <class R>
unsigned TAxisDecoration<R>::CaptionAlign() const {
    const bool below = ValuesOnDefaultSide();
    if constexpr (horizontal) {
        // Right alignment makes the caption run back along the axis from the tip; a reversed axis
        // points the other way and needs left alignment.
        return (below ? TA_BOTTOM : TA_TOP) | (Reversed() ? TA_LEFT : TA_RIGHT);
    } else {
        return (Reversed() ? TA_TOP : TA_BOTTOM) | (below ? TA_LEFT : TA_RIGHT);
    }
}

template <class R>
void TAxisDecoration<R>::Show(TDC& dc) const {
    R::Draw(dc, TPoint(0, 0));
    const TPoint end = GetEndPoint();
    if (drawArrow) {
        const TPen pen(R::GetBlackColor());
        const TPenSaver saver(dc);
        dc.SelectObject(pen);
        DrawArrow(dc, GetBeginPoint(), end, kArrowHead);
    }
    if (!caption.empty()) {
        TMetaTextEngine text(caption);
        text.SetMetaTextDefaultColor(R::GetBlackColor());
        text.Draw(dc, end + CaptionOffset(), CaptionAlign());
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

template <class R>
TRect TAxisDecoration<R>::GetRoughRect() const {
    const TPoint begin = GetBeginPoint();
    const TPoint end = GetEndPoint();
    if constexpr (horizontal) {
        // Across the axis the band is fixed, from -25 to 15. Normalizing comes before widening
        // because a reversed axis can end left of its start; the added pixel takes in the excluded
        // right edge.
        TRect r = TRect(begin.x, -25, end.x, 15).Normalized();
        ++r.right;
        return r;
    } else {
        TRect r = TRect(-20, begin.y, 25, end.y).Normalized();
        ++r.bottom;
        return r;
    }
}

// The member bodies are defined in this source file, so a further ruler type needs its own
// instantiation here.
template class TAxisDecoration<THRuler>;
template class TAxisDecoration<TVRuler>;
