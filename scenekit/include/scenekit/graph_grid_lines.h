// The grids of a rectangular graph: grid-line decorations on the context at (0, 0) placed by
// the context's scale: horizontal lines at values, vertical lines at arguments. Their lines
// start with length 0; the caller spans them with SetLimitsAs, normally from the other axis.
#pragma once

#include "scenekit/graph_context_rect.h"
#include "scenekit/grid_lines_decoration.h"

class TRectGraphHGridLines : public THGridLinesDecoration, public TGraphElement {
  public:
    // Lines at the values from..to every step. Precondition: pxPerYUnit * step is not 0.
    TRectGraphHGridLines(TRectGraphContext* context, double from, double to, double step);
};

class TRectGraphVGridLines : public TVGridLinesDecoration, public TGraphElement {
  public:
    // Lines at the arguments from..to every step. Precondition: pxPerXUnit * step is not 0.
    TRectGraphVGridLines(TRectGraphContext* context, double from, double to, double step);
};
