#include "accel_graph_segment.h"

#include "accel_constants.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/marker_state.h"
#include "scenekit/savers.h"

namespace accel {

int GraphColumn(double t) {
    return Round(t) + graphOrigin;
}

void DrawCurveSegment(TDC& dc, TStateMarker& marker, const TPoint& head, TColor colour, int width) {
    const TPoint from = marker.refPoint;
    marker.refPoint = head;
    if (from.x >= width && head.x >= width) {
        return;
    }
    TPen pen(colour, 2, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(from);
    dc.LineTo(head);
}

}  // namespace accel
