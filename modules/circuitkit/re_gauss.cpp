#include "re_gauss.h"

#include <cmath>
#include <utility>

bool GaussSolve(std::vector<double*>& rows, int n, double* solution) {
    for (int i = 0; i < n; ++i) {
        int pivot = i;
        for (int r = i + 1; r < n; ++r) {
            if (std::fabs(rows[r][i]) > std::fabs(rows[pivot][i])) {
                pivot = r;
            }
        }
        if (pivot != i) {
            std::swap(rows[pivot], rows[i]);
        }
        const double* top = rows[i];
        if (top[i] == 0.0) {
            return false;
        }
        for (int r = i + 1; r < n; ++r) {
            double* row = rows[r];
            if (row[i] == 0.0) {
                continue;
            }
            const double f = row[i] / top[i];
            for (int c = i; c <= n; ++c) {
                row[c] -= top[c] * f;
            }
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        const double* row = rows[k];
        double v = row[n];
        for (int m = k + 1; m < n; ++m) {
            v -= solution[m] * row[m];
        }
        if (row[k] == 0.0) {
            return false;
        }
        solution[k] = v / row[k];
        if (!std::isfinite(solution[k])) {
            return false;
        }
    }
    return true;
}
