// Gaussian elimination with partial pivoting on row pointers, for the circuit's equation
// system: n rows of n coefficients and the right-hand side in column n.
#pragma once

#include <vector>

// Solves the system in place (the rows are exchanged and eliminated); solution receives the n
// unknowns. False when a pivot or a diagonal entry is exactly 0, or when a result is not a
// finite number; the solution is then of no use.
bool GaussSolve(std::vector<double*>& rows, int n, double* solution);
