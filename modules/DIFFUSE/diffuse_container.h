// TDiffuseContainer: a box of two chambers parted by a thick partition that a horizontal tube
// runs through, with a gas of two kinds (TDiffuseIdealGas). It keeps the molecules inside the
// chambers and the tube, counts on every step the molecules of kind 1 in the left half and of
// kind 2 in the right half, and answers the start and stop buttons, the band of the tube's
// width and the mouse on the partition.
#pragma once

#include <cstdint>

#include "scenekit_thermo/rect_gas_container.h"

class TEvInfoBase;
class TRectPNC;

class TDiffuseContainer : public TRectGasContainer {
  public:
    // Molecules of the gas, their speed unit (1/32 pixel a step) and the grid's cell in pixels.
    static constexpr unsigned moleculeCount = 200;
    static constexpr unsigned moleculeSpeed = 64;
    static constexpr unsigned cellSize = 4;
    // The partition's thickness and the tube's first width, pixels.
    static constexpr int partitionWidth = 90;
    static constexpr int initialTubeWidth = 30;
    // The narrowest tube the mouse picks.
    static constexpr int minTubeWidth = 10;

    // rect (the parent's coordinates) gives the vessel's own rectangle (0, 0, W, H).
    TDiffuseContainer(TObj* parent, int id, const TRect& rect);
    ~TDiffuseContainer() override;

    // The walls of the partition and the tube (the first rule that applies), then the outer
    // walls; then the molecule is counted.
    void InteractWithWalls(TGasBase::TMolecule& m) override;
    // The partition, the framed chambers and the tube with its tap closed; never the gas.
    void Show(TDC& dc) const override;
    // While the host runs and stays running: the vessel with the tube open, one step of the
    // gas with its drawing, the time and the changed counts raised.
    void DoStep(TDC& dc) override;
    // The gas space: the two chambers and the tube, inside their frames.
    bool Contains(const TPoint& p) const override;

    void RfStart(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfTubeWidth(const TEvInfoBase* info);
    void RfTubeDrag(const TEvInfoBase* info);

    // The width of the tube the mouse picks at height y of the vessel.
    static int TubeWidthAt(int y, int vesselHeight);

    int Width() const { return rect.Width(); }
    int Height() const { return rect.Height(); }
    TRectPNC* GetTubeRegion() const { return tubeRegion; }

    // Steps since the start of the run; 32 bits, since a run never ends by itself.
    std::int32_t time = 0;
    std::int16_t countN2 = 0;
    std::int16_t countN1 = 0;
    std::int16_t lastN2 = 100;
    std::int16_t lastN1 = 100;
    std::int16_t partitionLeft;
    std::int16_t partitionRight;
    std::int16_t tubeTop;
    std::int16_t tubeBottom;

  private:
    // The interior of the tube, which also opens the chamber frames where it meets them.
    TRect TubeInterior() const;
    void RaiseCount(const TEvent& event, std::int16_t count, std::int16_t& last);

    TRectPNC* tubeRegion;
};
