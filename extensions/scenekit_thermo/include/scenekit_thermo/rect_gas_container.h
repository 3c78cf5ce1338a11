// TRectGasContainer: a rectangular vessel that is also a rectangle region of the object tree.
// It fills its background, steps and draws its gas and reports the repainted rectangle.
#pragma once

#include "owl/color.h"
#include "scenekit/rect_rgn.h"
#include "scenekit_thermo/gas_container.h"

class TRectGasContainer : public TGasContainer, public TRectRgn {
  public:
    // An empty vessel over rect (the parent's coordinates); black background.
    TRectGasContainer(TObj* parent, int id, const TRect& rect);
    ~TRectGasContainer() override;

    // The region's Contains and GetRoughRect.
    int ContainsGas(const TPoint& point) const override;
    TRect GetRoughRectGas() const override;
    // A molecule that crossed the low wall is put 1/32 pixel inside it, one that crossed the
    // high wall a whole pixel inside; its velocity then points away from the wall.
    void InteractWithWalls(TGasBase::TMolecule& molecule) override;

    // The background, the gas, the whole rectangle reported.
    void Show(TDC& dc) const override;
    // While the update modes meet the host's mode: the background, one step of the gas and
    // its drawing, the whole rectangle reported.
    void DoStep(TDC& dc) override;

    TColor colour;

  protected:
    void FillBackground(TDC& dc) const;
};
