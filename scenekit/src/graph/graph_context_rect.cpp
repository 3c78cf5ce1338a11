#include "scenekit/graph_context_rect.h"

#include "classlib/checks.h"
#include "scenekit/draw_helpers.h"

TRectGraphContext::TRectGraphContext(TObj* parent, const TPoint& origin, double _pxPerXUnit,
                                     double _pxPerYUnit, double _x0, double _y0)
    : TGraphContextBase(parent, origin),
      pxPerXUnit(_pxPerXUnit),
      pxPerYUnit(_pxPerYUnit),
      x0(_x0),
      y0(_y0) {
    PRECONDITION(_pxPerXUnit != 0 && _pxPerYUnit != 0, "_pxPerXUnit != 0 && _pxPerYUnit != 0");
}

TPoint TRectGraphContext::GetPoint(const TGraphPosition& pos) const {
    return TPoint(GetX(pos), GetY(pos));
}

int TRectGraphContext::GetX(const TGraphPosition& pos) const {
    return Round((pos.arg - x0) * pxPerXUnit);
}

int TRectGraphContext::GetY(const TGraphPosition& pos) const {
    return Round((pos.val - y0) * pxPerYUnit);
}

TGraphPosition TRectGraphContext::GetPosition(const TPoint& p) const {
    return TGraphPosition{GetArg(p), GetVal(p)};
}

double TRectGraphContext::GetArg(const TPoint& p) const {
    return x0 + p.x / pxPerXUnit;
}

double TRectGraphContext::GetVal(const TPoint& p) const {
    return p.y / pxPerYUnit + y0;
}

double TRectGraphContext::GetBestArgStep(const TGraphPosition&) const {
    return 1 / pxPerXUnit;
}

double TRectGraphContext::GetBestValStep(const TGraphPosition&) const {
    return 1 / pxPerYUnit;
}
