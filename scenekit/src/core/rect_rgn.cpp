/*
 * Keeps a region's rectangle relative to its reference point.
 */
#include "scenekit/rect_rgn.h"

TRectRgn::TRectRgn(TObj* parent, int id, const TPoint& refPoint, const TRect& rect)
    : TRgn(parent, id, refPoint), rect(rect) {}

// The top left corner becomes the reference point: (10, 20, 50, 60) is kept as (0, 0, 40, 40).
TRectRgn::TRectRgn(TObj* parent, int id, const TRect& rect)
    : TRgn(parent, id, rect.TopLeft()), rect(rect - rect.TopLeft()) {}
