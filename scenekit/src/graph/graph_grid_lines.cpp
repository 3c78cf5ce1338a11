#include "scenekit/graph_grid_lines.h"

#include <cmath>

#include "graph_ruler_args.h"

using scenekit::detail::GraphPixelsPerPos;
using scenekit::detail::GraphPositions;

namespace {

unsigned GridFlags(double pxPerUnit) {
    return pxPerUnit <= 0 ? TRuler::rfReversed : 0u;
}

}  // namespace

TRectGraphHGridLines::TRectGraphHGridLines(TRectGraphContext* context, double from, double to,
                                           double step)
    : THGridLinesDecoration(context, TPoint(0, 0), 0, 0, context->GetY0(), step,
                            GraphPositions(from, to, context->GetY0(), std::fabs(step)),
                            GraphPixelsPerPos(context->GetPxPerYUnit() * step),
                            GridFlags(context->GetPxPerYUnit())),
      TGraphElement(context) {
    SetBlock(TScale::GetBestBlockFor(step));
    SetOriginPos(0);
}

TRectGraphVGridLines::TRectGraphVGridLines(TRectGraphContext* context, double from, double to,
                                           double step)
    : TVGridLinesDecoration(context, TPoint(0, 0), 0, 0, context->GetX0(), step,
                            GraphPositions(from, to, context->GetX0(), std::fabs(step)),
                            GraphPixelsPerPos(context->GetPxPerXUnit() * step),
                            GridFlags(context->GetPxPerXUnit())),
      TGraphElement(context) {
    SetBlock(TScale::GetBestBlockFor(step));
    SetOriginPos(0);
}
