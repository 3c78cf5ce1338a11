// Helpers of the tracer tests: the geometry of the field view (382 x 250 pixels) and a painter
// that keeps what it was given.
#pragma once

#include <vector>

#include "line_painter.h"

struct TRecordingPainter : TLinePainter {
    struct TSegment {
        TPoint a, b;
    };
    std::vector<TSegment> segments;
    struct TPointer {
        TPoint from, to;
    };
    std::vector<TPointer> pointers;
    std::vector<TRect> ellipses;

    void Segment(const TPoint& a, const TPoint& b) override { segments.push_back({a, b}); }
    void Pointer(const TPoint& from, const TPoint& to, int) override {
        pointers.push_back({from, to});
    }
    void Ellipse(const TRect& box, const TPoint&) override { ellipses.push_back(box); }
};

inline constexpr int viewWidth = 382;
inline constexpr int viewHeight = 250;
// The pixel distance of 3.5 m: (382 - 100) / 500 pixels a centimetre.
inline constexpr int defaultPixels = 197;

inline TRect ViewBounds() {
    return TRect(-viewWidth / 2, -viewHeight / 2, viewWidth / 2, viewHeight / 2);
}
