#include "scenekit/graph_axis.h"

#include <cmath>
#include <utility>

#include "graph_ruler_args.h"

using scenekit::detail::GraphPixelsPerPos;
using scenekit::detail::GraphPositions;

namespace {

unsigned AxisFlags(unsigned flags, double pxPerUnit) {
    return (flags & ~unsigned(TRuler::rfReversed)) | (pxPerUnit <= 0 ? TRuler::rfReversed : 0u);
}

}  // namespace

TRectGraphHAxis::TRectGraphHAxis(TRectGraphContext* context, std::string caption, double min,
                                 double max, double step, unsigned flags)
    : THAxisDecoration(context, TPoint(0, 0), std::move(caption), context->GetX0(), step,
                       GraphPositions(min, max, context->GetX0(), step),
                       GraphPixelsPerPos(context->GetPxPerXUnit() * step),
                       AxisFlags(flags, context->GetPxPerXUnit())),
      TGraphElement(context) {
    SetBlock(TScale::GetBestBlockFor(step));
    SetOriginPos(0);
}

TRectGraphVAxis::TRectGraphVAxis(TRectGraphContext* context, std::string caption, double min,
                                 double max, double step, unsigned flags)
    : TVAxisDecoration(context, TPoint(0, 0), std::move(caption), context->GetY0(), step,
                       GraphPositions(min, max, context->GetY0(), step),
                       GraphPixelsPerPos(context->GetPxPerYUnit() * step),
                       AxisFlags(flags, context->GetPxPerYUnit())),
      TGraphElement(context) {
    SetBlock(TScale::GetBestBlockFor(step));
    SetOriginPos(0);
}
