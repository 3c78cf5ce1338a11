// TGraphContextBase: the origin of a plot and the mapping between graph positions and pixel
// points relative to it (screen y downwards). A context draws nothing itself; the curves,
// markers, axes and grids of the plot are its children at (0, 0) and keep a pointer to it
// (TGraphElement).
#pragma once

#include "scenekit/empty_obj.h"
#include "scenekit/graph_position.h"

class TGraphContextBase : public TEmptyObj {
  public:
    TGraphContextBase(TObj* parent, const TPoint& origin) : TEmptyObj(parent, origin) {}

    // Continues the virtual operations of TRgn.
    virtual TPoint GetPoint(const TGraphPosition& pos) const = 0;
    virtual int GetX(const TGraphPosition& pos) const = 0;
    virtual int GetY(const TGraphPosition& pos) const = 0;
    virtual TGraphPosition GetPosition(const TPoint& p) const = 0;
    virtual double GetArg(const TPoint& p) const = 0;
    virtual double GetVal(const TPoint& p) const = 0;
    // The change of argument (value) that moves about one pixel at the position; signed.
    virtual double GetBestArgStep(const TGraphPosition& pos) const = 0;
    virtual double GetBestValStep(const TGraphPosition& pos) const = 0;
};

// The context an element of a graph lives in; not owned.
class TGraphElement {
  public:
    explicit TGraphElement(TGraphContextBase* context) : context(context) {}

    TGraphContextBase* GetContext() const { return context; }

  protected:
    TGraphContextBase* context;
};
