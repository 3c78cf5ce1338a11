// The law of the photo current: the stopping voltage U0 = A - h nu and the current
// I = P RelativeCurrent(U - U0) in milliamperes for P in watts (1 mA a watt at saturation).
// Light at or below the red limit (h nu <= A) frees no electron: no current at any voltage.
#pragma once

// 0 for x < 0, 1 - exp(-x^2 / 2) from 0 on.
double RelativeCurrent(double x);

// A - h nu, volts: negative when the light frees electrons.
double StoppingVoltage(int nm);

// The current at voltage u (V), light power p (W) and wavelength nm, in mA.
double PhotoCurrent(double u, double p, int nm);
