// TReSystem: the Kirchhoff equation system of the whole circuit grid. Every edge is a branch
// with a resistance and an electromotive force (positive when it drives the current towards
// increasing i or j); node (0, 0) is grounded. The unknowns are the node potentials and the
// edge currents, numbered by TReGrid.
#pragma once

#include <functional>
#include <vector>

#include "re_grid.h"

struct TReBranch {
    double resistance;
    double emf;
};

class TReSystem {
  public:
    // A current above this (in amperes, either way) is a short circuit.
    static constexpr double maxCurrent = 200.0;

    enum class TResult { solved, shortCircuit, singular };

    explicit TReSystem(const TReGrid& grid);

    // The branch of edge (i, j).
    using TBranchOf = std::function<TReBranch(int i, int j)>;

    // Fills the matrix: the grounded node, the current law at every other node, and
    // R·I + V(second node) − V(first node) = E on every edge.
    void Build(const TBranchOf& branchOf);
    // Solves the system built last. A singular system or a result that is not finite is
    // singular; a current above maxCurrent a short circuit.
    TResult Solve();
    // Build, then Solve.
    TResult Calculate(const TBranchOf& branchOf);

    const TReGrid& Grid() const { return grid; }
    int Unknowns() const { return n; }
    // Coefficient c of equation r as built (before solving), c = Unknowns() the right side.
    double Coefficient(int r, int c) const { return storage[std::size_t(r) * (n + 1) + c]; }
    const std::vector<double>& Solution() const { return solution; }

    // The potential of node (i, j); the current of edge (i, j), positive from left to right or
    // from top to bottom; the voltage across edge (i, j): the potential of its right or lower
    // node minus that of its left or upper one.
    double Potential(int i, int j) const { return solution[std::size_t(grid.NodeIndex(i, j))]; }
    double Current(int i, int j) const { return solution[std::size_t(grid.EdgeIndex(i, j))]; }
    double Voltage(int i, int j) const;

  private:
    double* Row(int r) { return &storage[std::size_t(r) * (n + 1)]; }

    TReGrid grid;
    int n;
    std::vector<double> storage;  // n rows of n + 1, in the order of building
    std::vector<double> work;     // the same, eliminated
    std::vector<double*> rows;
    std::vector<double> solution;
};
