#include "valueboxes/size_markers.h"

#include <cstdlib>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/metatext.h"
#include "scenekit/savers.h"

namespace {

enum class TMarker { hAbove, hBelow, vLeft, vRight };

bool IsHorizontal(TMarker kind) {
    return kind == TMarker::hAbove || kind == TMarker::hBelow;
}

void DrawSizeMarker(TMarker kind, TDC& dc, const std::string& label, const TPoint& p1,
                    const TPoint& p2, TColor colour, int offset, int labelShift) {
    const TPen pen(colour, 1, PS_SOLID);
    const TPenSaver saver(dc);
    dc.SelectObject(pen);

    const bool horizontal = IsHorizontal(kind);
    const TPoint shift = horizontal ? TPoint(0, offset) : TPoint(offset, 0);
    const TPoint a = p1 + shift;
    const TPoint b = p2 + shift;
    DrawArrow(dc, a, b, 9);
    DrawPointer(dc, b, a, 9);

    // The extension lines reach 4 pixels past the marker line.
    const int e = offset > 0 ? 4 : -4;
    const TPoint past = horizontal ? TPoint(0, offset + e) : TPoint(offset + e, 0);
    for (const TPoint& p : {p1, p2}) {
        dc.MoveTo(p + past);
        dc.LineTo(p);
    }

    const bool room = horizontal ? std::abs(p1.x - p2.x) > 8 : std::abs(p1.y - p2.y) > 12;
    if (!room) {
        return;
    }
    const int mx = (p1.x + p2.x) / 2;
    const int my = (p1.y + p2.y) / 2;
    TPoint at;
    unsigned align = 0;
    switch (kind) {
        case TMarker::hAbove:
            at = TPoint(mx + labelShift, my + offset);
            align = TA_CENTER | TA_BOTTOM;
            break;
        case TMarker::hBelow:
            at = TPoint(mx + labelShift, my + offset);
            align = TA_CENTER | TA_TOP;
            break;
        case TMarker::vLeft:
            at = TPoint(mx + offset - 4, my + labelShift + 8);
            align = TA_RIGHT | TA_BOTTOM;
            break;
        case TMarker::vRight:
            at = TPoint(mx + offset + 8, my + labelShift + 8);
            align = TA_CENTER | TA_BOTTOM;
            break;
    }
    TMetaTextEngine engine(label);
    engine.Draw(dc, at, align);
}

}  // namespace

void DrawHSizeMarkerAbove(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift) {
    DrawSizeMarker(TMarker::hAbove, dc, label, p1, p2, colour, offset, labelShift);
}

void DrawHSizeMarkerBelow(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift) {
    DrawSizeMarker(TMarker::hBelow, dc, label, p1, p2, colour, offset, labelShift);
}

void DrawVSizeMarkerLeft(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                         TColor colour, int offset, int labelShift) {
    DrawSizeMarker(TMarker::vLeft, dc, label, p1, p2, colour, offset, labelShift);
}

void DrawVSizeMarkerRight(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift) {
    DrawSizeMarker(TMarker::vRight, dc, label, p1, p2, colour, offset, labelShift);
}
