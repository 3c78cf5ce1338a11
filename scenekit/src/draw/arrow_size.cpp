/*
 * Draws a line with a head at both ends, by adding a second pointer to a thin arrow.
 */
#include "scenekit/arrow_size.h"

#include "owl/dc.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

// The base takes a vector, not an end point: from (10, 10) to (50, 10) it gets (40, 0).
TSizeArrows::TSizeArrows(TObj* parent, const TPoint& begin, const TPoint& end, TColor color,
                         int headSize)
    : TThinArrow(parent, begin, end - TSize(begin), color, headSize) {}

void TSizeArrows::Show(TDC& dc) const {
    {
        const TPenSaver saver(dc);
        dc.SelectObject(GetPen());
        DrawArrow(dc, TPoint(0, 0), vector, GetHeadSize());
        // The second head sits at the start and points away from the end.
        DrawPointer(dc, vector, TPoint(0, 0), GetHeadSize());
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

TRect TSizeArrows::GetRoughRect() const {
    return TThinArrow::GetRoughRect();
}
