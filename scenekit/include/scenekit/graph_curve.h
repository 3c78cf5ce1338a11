// TGraphCurve: the plotted line of a graph: graph positions kept sorted by argument, mirrored by
// the pixel points of the polyline that draws it. It is filled sample by sample as a simulation
// runs (RfAddAtEnd, about one pixel apart), by single insertions anywhere, or by sampling a
// function over an interval at a step in pixels. It answers the value at any argument by linear
// interpolation and, as a point convertor, keeps a dragged point on the curve.
//
// Invariant: positions and points have the same count and order; point i is the context's
// GetPoint of position i when it was stored.
#pragma once

#include <cstddef>
#include <vector>

#include "scenekit/decoration_polyline.h"
#include "scenekit/func.h"
#include "scenekit/graph_context.h"

class TGraphCurve : public TPolylineDecoration, public TGraphElement {
  public:
    // Samples taken by one Render before its closing sample at argMax.
    static constexpr std::size_t maxRenderSamples = 65536;

    // A polyline on the context at (0, 0) without points, drawn with a pen of the colour,
    // width and style; growthStep is the first capacity of the position array.
    TGraphCurve(TGraphContextBase* context, TColor color, int width, int style,
                unsigned growthStep);

    // The index of the first position whose argument is not less than x (an equal one may be
    // found first among several); the count when all are less; 0 when empty.
    std::size_t FindNearestGEQ(double x) const;

    // Inserts in argument order; a position that falls on the pixel of the first position at or
    // beyond its argument replaces that position. The new points are not drawn by
    // ShowLastChains: the whole curve must be shown again.
    void Insert(const TGraphPosition& pos);
    // TGraphPosition payload.
    void RfInsert(const TEvInfoBase* info);
    // Appends after the last position; ShowLastChains draws just the new chain. Precondition:
    // the argument is beyond the last one.
    void AddPointAtEnd(const TGraphPosition& pos);
    // double payload: AddPointAtEnd of (next argument, value).
    void RfAddAtEnd(const TEvInfoBase* info);
    // double payload: the argument appended samples start from after the next Flush.
    void RfSetBeginArg(const TEvInfoBase* info);
    void SetBeginArg(double x) { beginArg = x; }
    double GetBeginArg() const { return beginArg; }
    double GetNextArg() const { return nextArg; }

    // Linear interpolation; the first (last) value left (right) of the positions; at an
    // argument held by two samples, the value of the one FindNearestGEQ finds. Precondition:
    // two positions at least.
    double GetValOf(double x) const;

    // Samples f from argMin, then every step pixels (the context's best argument step times
    // |step|, taken forwards whatever the signs) while below argMax, then at argMax; the samples
    // merge with the curve's positions. A step that does not advance the argument ends the
    // walk, as do maxRenderSamples samples. Preconditions: argMin < argMax, both finite.
    void Render(const TFuncBase<double, double>& f, double argMin, double argMax, double step);
    void Render(double (*f)(double), double argMin, double argMax, double step);

    // The curve's point at the argument of p, clamped to the curve's arguments; the point itself
    // on a curve of one point. Precondition: one point at least.
    TPoint GetNearestPoint(const TPoint& p) const override;
    // Points and positions removed; the next appended argument is the begin argument.
    void Flush() override;

    const std::vector<TGraphPosition>& GetPositions() const { return positions; }
    // Preconditions: not empty.
    double GetMinArg() const;
    double GetMaxArg() const;

  private:
    // The argument one best step beyond pos.
    double ArgAfter(const TGraphPosition& pos) const;

    double beginArg = 0;
    double nextArg = 0;
    std::vector<TGraphPosition> positions;
    std::size_t positionsGrowth;
};
