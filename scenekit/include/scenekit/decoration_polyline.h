// TPolylineDecoration: a polyline that can grow point by point while only the newest chain is
// drawn. It is also a point convertor: a dragged point bound to it slides along the polyline.
#pragma once

#include <cstddef>
#include <vector>

#include "scenekit/decoration_pen.h"
#include "scenekit/mouse_rgn.h"

class TPolylineDecoration : public TPenDecorationBase, public TMouseOperatingRgn::TPointConvertor {
  public:
    // points: count points relative to ref, added in order; growthStep: the growth of the
    // point array.
    TPolylineDecoration(TObj* parent, const TPoint& ref, const TPoint* points, unsigned count,
                        TColor color, int width, int style, unsigned growthStep);

    // One Polyline through all points (a single point is one pixel); everything is drawn.
    void Show(TDC& dc) const override;
    // GetRoughRect of all points.
    TRect GetRoughRect() const override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // The point of the polyline nearest to p, the earliest segment winning ties. Requires two
    // points at least.
    TPoint GetNearestPoint(const TPoint& p) const override;
    // Removes all points.
    virtual void Flush();

    // Appends a point; it is new until the next full show or ShowLastChains.
    void Add(const TPoint& point);
    // TPoint payload: Add.
    void RfAdd(const TEvInfoBase* info);
    // Flush, whatever the payload.
    void RfFlush(const TEvInfoBase* info);

    // Draws only the chain of the new points, joined to the last point drawn before, and
    // reports its box; nothing with fewer than two points to join.
    void ShowLastChains(TDC& dc);
    // The same in a DC of the object's window.
    void ShowLastChains();
    void RfShowLastChains(const TEvInfoBase* info);

    // The box of the run of count points from begin, right and bottom one greater, widened by
    // the pen around the points; (0, 0, 1, 1) for an empty run. Requires the run to exist.
    TRect GetRoughRect(unsigned begin, unsigned count) const;

    unsigned GetPointsNum() const { return unsigned(points.size()); }
    const std::vector<TPoint>& GetPoints() const { return points; }
    // Points added since the last full show or ShowLastChains.
    unsigned GetLastPoints() const { return unsigned(lastPoints); }

  protected:
    std::vector<TPoint> points;
    mutable std::size_t lastPoints = 0;
    std::size_t growthStep;
};
