// The physics of the adiabatic process of one mole of a monatomic ideal gas: volume from the
// piston's place, the adiabat T V^(2/3) = const, the pressure, and the numbers the pictures
// take from them (the diagram's points, the chart's bars, the gas's speed, the arrow's length).
#pragma once

#include <array>
#include <cstdint>

#include "owl/geometry.h"
#include "scenekit_thermo/qua_bar_chart.h"

namespace adiabat {

inline constexpr double R = 8.31;  // J/(mol K); P = R T / V gives kPa for V in dm3
inline constexpr double V0 = 40;   // dm3, the opening volume
inline constexpr double Vmin = 10;
inline constexpr double T0 = 250;  // K, the opening temperature
// The piston's top edge at rest.
inline constexpr int restPiston = 25;
inline constexpr int pistonHeight = 12;
// The diagram's scale: 3 pixels a dm3, -0.3 pixel a kPa.
inline constexpr double pxPerVolume = 3;
inline constexpr double pxPerPressure = -0.3;
// 100 pixels of the energy chart: the largest rise, 300 K compressed to 10 dm3.
inline constexpr double chartKelvin = 456;

// P in kPa.
double Pressure(double temperature, double volume);
// T0 (40 / V)^(2/3).
double Temperature(double initialTemperature, double volume);
// The pressure at V0 of the adiabat through initialTemperature.
double InitialPressure(double initialTemperature);
// The gas's volume under the piston's top edge yp in a container height pixels high.
double Volume(int yp, int height);
// The diagram's point of volume V on the adiabat of initial pressure p0.
TPoint DiagramPoint(double volume, double p0);
// The adiabat of initial pressure p0 from 40 down to 10 dm3, one point a dm3.
std::array<TPoint, 31> AdiabatCurve(double p0);
// dQ = 0, dU from the rise of the temperature, A = -dU.
TQUABarChart::TState ChartState(double temperature, double initialTemperature);
// 64 at 250 K, with the square root of T.
std::uint16_t GasSpeed(double temperature);
// The pressure arrow's length in pixels.
std::int16_t ArrowLength(double pressure);

}  // namespace adiabat
