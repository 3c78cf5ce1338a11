#include "re_system.h"

#include <algorithm>
#include <cmath>

#include "re_gauss.h"

TReSystem::TReSystem(const TReGrid& grid)
    : grid(grid),
      n(grid.Unknowns()),
      storage(std::size_t(n) * (n + 1), 0.0),
      work(storage.size(), 0.0),
      rows(std::size_t(n), nullptr),
      solution(std::size_t(n), 0.0) {}

void TReSystem::Build(const TBranchOf& branchOf) {
    std::fill(storage.begin(), storage.end(), 0.0);
    const int w = grid.columns;
    const int h = grid.rows;
    int r = 0;
    Row(r++)[grid.NodeIndex(0, 0)] = 1.0;
    for (int i = 0; i < w; i += 2) {
        for (int j = 0; j < h; j += 2) {
            if (i == 0 && j == 0) {
                continue;
            }
            double* row = Row(r++);
            if (i > 0) {
                row[grid.EdgeIndex(i - 1, j)] = 1.0;
            }
            if (i < w - 1) {
                row[grid.EdgeIndex(i + 1, j)] = -1.0;
            }
            if (j > 0) {
                row[grid.EdgeIndex(i, j - 1)] = 1.0;
            }
            if (j < h - 1) {
                row[grid.EdgeIndex(i, j + 1)] = -1.0;
            }
        }
    }
    const auto edgeRow = [&](int i, int j) {
        const TReBranch b = branchOf(i, j);
        const TPoint first = grid.FirstNode(i, j);
        const TPoint second = grid.SecondNode(i, j);
        double* row = Row(r++);
        row[grid.EdgeIndex(i, j)] = b.resistance;
        row[grid.NodeIndex(second.x, second.y)] = 1.0;
        row[grid.NodeIndex(first.x, first.y)] = -1.0;
        row[n] = b.emf;
    };
    for (int i = 1; i < w; i += 2) {
        for (int j = 0; j < h; j += 2) {
            edgeRow(i, j);
        }
    }
    for (int i = 0; i < w; i += 2) {
        for (int j = 1; j < h; j += 2) {
            edgeRow(i, j);
        }
    }
}

TReSystem::TResult TReSystem::Solve() {
    work = storage;
    for (int r = 0; r < n; ++r) {
        rows[std::size_t(r)] = &work[std::size_t(r) * (n + 1)];
    }
    if (!GaussSolve(rows, n, solution.data())) {
        return TResult::singular;
    }
    for (int k = grid.Nodes(); k < n; ++k) {
        if (std::fabs(solution[std::size_t(k)]) > maxCurrent) {
            return TResult::shortCircuit;
        }
    }
    return TResult::solved;
}

TReSystem::TResult TReSystem::Calculate(const TBranchOf& branchOf) {
    Build(branchOf);
    return Solve();
}

double TReSystem::Voltage(int i, int j) const {
    const TPoint first = grid.FirstNode(i, j);
    const TPoint second = grid.SecondNode(i, j);
    return Potential(second.x, second.y) - Potential(first.x, first.y);
}
