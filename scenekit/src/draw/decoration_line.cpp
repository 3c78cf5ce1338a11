/*
 * Draws a straight line from the object's reference point to an end kept relative to it, using the
 * pen of the base class.
 */
#include "scenekit/decoration_line.h"

#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ODECORAT";
}

TLineDecoration::TLineDecoration(TObj* parent, const TPoint& begin, const TPoint& _end,
                                 TColor color, int width, int style)
    : TPenDecorationBase(parent, begin, color, width, style), end(_end - TSize(begin)) {}

void TLineDecoration::Show(TDC& dc) const {
    {
        const TPenSaver saver(dc);
        dc.SelectObject(GetPen());
        dc.MoveTo(0, 0);
        dc.LineTo(end);
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

TRect TLineDecoration::GetRoughRect() const {
    const int w = GetPenWidth();
    // The full pen width on each side covers half the stroke as well as the excluded edges: end
    // (20, 5) with width 1 gives (-1, -1, 21, 6).
    return TRect(TPoint(0, 0), end).Normalized().InflatedBy(w, w);
}

void TLineDecoration::RfSetBeginPoint(const TEvInfoBase* info) {
    RfSetRefPoint(info);
}

void TLineDecoration::RfSetEndPoint(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        // Subtracts the reference point as it is now, so when both ends change the begin point has
        // to be set first.
        end = *i->GetData() - TSize(refPoint);
    }
}
