// The pixel quantities of a wave travelling along a medium drawn at scale pixels per metre, and
// the displacement of its source: plain functions, no drawing.
#pragma once

// The largest strip the areas render (a 16-bit length).
inline constexpr int maxStripLength = 32767;

// truncate(scale * k * v / f): k wavelengths in pixels.
int WaveLength(double scale, int k, double v, double f);
// n / (scale * v) seconds: the time the wave takes to travel n pixels.
double TravelTime(double scale, int n, double v);
// Round(scale * v * tau): the pixels the wave travels in tau seconds.
int TravelledDistance(double scale, double v, double tau);

// The source displacement [m] tau >= 0 seconds after the wave began: A sin(2 pi f tau) for a
// harmonic wave; for a pulse one period of it whose first and last quarters are half-height
// ramps of double frequency, and 0 after the period.
double Profile(int pulse, double amplitude, double f, double tau);

// The strip that holds one cycle of the picture over the visible width w: for a pulse one
// wavelength plus w, for a harmonic wave the first whole number of wavelengths at least w long.
// 0 when there is no such strip: f or v not positive, a wavelength below one pixel, or a strip
// longer than maxStripLength.
int StripLength(int pulse, double scale, int w, double v, double f);
