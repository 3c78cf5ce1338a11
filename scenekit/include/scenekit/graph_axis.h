// The axes of a rectangular graph: axis decorations on the context at (0, 0) whose rulers
// follow the context's scale: the horizontal axis for the arguments, the vertical one for the
// values. The long dashes fall on multiples of the block counted from x0 (y0).
#pragma once

#include <string>

#include "scenekit/axis_decoration.h"
#include "scenekit/graph_context_rect.h"

class TRectGraphHAxis : public THAxisDecoration, public TGraphElement {
  public:
    // From min to max every step; bit 0 of flags (reversed) is set exactly when pxPerXUnit is
    // not positive. Precondition: pxPerXUnit * step is not 0.
    TRectGraphHAxis(TRectGraphContext* context, std::string caption, double min, double max,
                    double step, unsigned flags);
};

class TRectGraphVAxis : public TVAxisDecoration, public TGraphElement {
  public:
    // The same with pxPerYUnit and y0.
    TRectGraphVAxis(TRectGraphContext* context, std::string caption, double min, double max,
                    double step, unsigned flags);
};
