// TIdealGas: point molecules that fly straight, bounce off the vessel's walls and collide
// elastically. Collisions are found through an occupancy grid of square cells, one occupant a
// cell, so a step costs one grid lookup per molecule. Integer arithmetic only; nothing is
// allocated after construction.
#pragma once

#include <cstdint>
#include <memory>

#include "owl/color.h"
#include "owl/geometry.h"
#include "scenekit_thermo/gas_base.h"

class TIdealGas : public TGasBase {
  public:
    // The occupancy grid over a rectangle of pixels: each cell holds the index of a molecule
    // or -1.
    class TGrid {
      public:
        // (width + 1) / cellSize + 1 columns and as many rows for the height; not filled.
        TGrid(const TRect& rect, unsigned cellSize);
        // Every cell empty.
        void Reset();
        // The cell of the molecule's pixel, or null when the pixel lies outside the grid.
        std::int16_t* CellOf(const TMolecule& m);
        const std::int16_t* CellOf(const TMolecule& m) const;

        std::int16_t left;
        std::int16_t top;
        std::uint16_t cellSize;
        std::int16_t cols;
        std::int16_t rows;
        std::unique_ptr<std::int16_t[]> cells;
    };

    // count molecules of speed unit speed (1/32 pixel a step) over a grid of cellSize pixels
    // on the vessel's rough rectangle, then the first random state (this class's Reset).
    TIdealGas(TGasContainer* container, unsigned count, unsigned speed, unsigned cellSize);
    ~TIdealGas() override;

    // Empties the grid; each molecule gets velocity components of -speed, -speed/2, 0,
    // speed/2 or speed and a random pixel of the gas space.
    void Reset() override;
    // One pixel a molecule in colour.
    void Draw(TDC& dc) const override;
    void CalcNext() override;

    // Sum of vx^2 + vy^2 over the molecules (twice the kinetic energy in the gas's units).
    std::int64_t KineticEnergy() const;
    TMolecule& operator[](int i) { return molecules[std::size_t(i)]; }
    const TMolecule& operator[](int i) const { return molecules[std::size_t(i)]; }

    std::unique_ptr<TMolecule[]> molecules;
    TGrid grid;
    std::uint16_t count;
    std::uint16_t speed;
    TColor colour;

  protected:
    // Draws no pixel outside the gas space more than this many times for one molecule before
    // the placement scans for the first pixel of it.
    static constexpr int maxRandomDraws = 1000;
};
