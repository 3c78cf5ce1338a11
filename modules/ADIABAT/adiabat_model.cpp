#include "adiabat_model.h"

#include <cmath>

#include "scenekit/draw_helpers.h"

namespace adiabat {

double Pressure(double temperature, double volume) {
    return R * temperature / volume;
}

double Temperature(double initialTemperature, double volume) {
    return initialTemperature * std::pow(V0 / volume, 5.0 / 3 - 1);
}

double InitialPressure(double initialTemperature) {
    return initialTemperature * R / V0;
}

double Volume(int yp, int height) {
    return (height - pistonHeight - yp) * V0 / (height - pistonHeight - restPiston);
}

TPoint DiagramPoint(double volume, double p0) {
    return TPoint(Round(pxPerVolume * volume),
                  Round(pxPerPressure * p0 * std::pow(V0 / volume, 5.0 / 3)));
}

std::array<TPoint, 31> AdiabatCurve(double p0) {
    std::array<TPoint, 31> points;
    for (int i = 0; i < 31; ++i) {
        points[std::size_t(i)] = DiagramPoint(V0 - i, p0);
    }
    return points;
}

TQUABarChart::TState ChartState(double temperature, double initialTemperature) {
    const auto dU =
        static_cast<std::int16_t>(Round((temperature - initialTemperature) * 100 / chartKelvin));
    return {0, dU, static_cast<std::int16_t>(-dU)};
}

std::uint16_t GasSpeed(double temperature) {
    return static_cast<std::uint16_t>(std::floor(std::sqrt(temperature / 250) * 64 + 0.5));
}

std::int16_t ArrowLength(double pressure) {
    return static_cast<std::int16_t>(std::floor(pressure / 14 + 20 + 0.5));
}

}  // namespace adiabat
