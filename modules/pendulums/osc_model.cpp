#include "osc_model.h"

#include <cmath>

namespace {

// g in cm/s^2: 981 / length is g / L in s^-2.
constexpr double gCm = 981;
// m g L for 1 kg on the longest thread (150 cm), and the stiffest spring in N/m.
constexpr double pendulumFullScale = 14.715;
constexpr double springFullScale = 10;
// Two approximations of pi meet in the model, as its read-outs have always shown them.
constexpr double piShort = 3.14159265358;
constexpr double piLong = 3.141592653589793;
constexpr double twoPiShort = 6.28318530716;
constexpr double undamped = 1e-5;
constexpr double infiniteTau = -10.0;

std::int16_t RoundPercent(double y) {
    const double r = std::floor(y + 0.5);
    if (!(r > -32768.0)) {
        return INT16_MIN;
    }
    if (r > 32767.0) {
        return INT16_MAX;
    }
    return static_cast<std::int16_t>(r);
}

}  // namespace

void TOscModel::Setup(int pendulum) {
    if (pendulum) {
        amplitude = (length / 100) * (phi0 * piShort / 180);
        omega0 = std::sqrt(gCm / length);
        damping = bPendulum;
        omega = std::sqrt(gCm / length - damping * damping / 4);
        modelMass = 1.0;
        isPendulum = 1;
    } else {
        amplitude = x0 / 100;
        omega0 = std::sqrt(stiffness / mass);
        damping = bSpring / mass;
        omega = std::sqrt(stiffness / mass - damping * damping / 4);
        modelMass = mass;
        isPendulum = 0;
    }
    phase = -std::atan(damping / (2 * omega));
}

void TOscModel::SetFullScale() {
    if (isPendulum) {
        energyFull = (1 - std::cos(amplitude * 100 / length)) * pendulumFullScale;
    } else {
        energyFull = amplitude * springFullScale * amplitude / 2;
    }
    energyUnit = energyFull / 100;
}

double TOscModel::DisplayFactor() const {
    return isPendulum ? (1 / (length / 100)) * 180 / piLong : 100;
}

double TOscModel::Deflection(double t) const {
    const double a = DisplayFactor() * amplitude;
    if (damping != 0) {
        return std::exp(-damping * t / 2) * a * std::cos(omega * t + phase) / std::cos(phase);
    }
    return a * std::cos(omega * t);
}

double TOscModel::Velocity(double t) const {
    const double a = 10 * amplitude;
    if (damping != 0) {
        const double h = omega * t + phase;
        return std::exp(-damping * t / 2) * a *
               (-(damping / 2) * std::cos(h) - omega * std::sin(h)) / std::cos(phase);
    }
    return -std::sin(omega * t) * (a * omega);
}

TOscEnergiesState TOscModel::Energies(double x, double v) const {
    return {RoundPercent(modelMass * omega0 * omega0 * x * x / (2 * energyUnit)),
            RoundPercent(modelMass * v * v / (2 * energyUnit))};
}

TOscValuesState TOscModel::Values(double time, double x, double v) const {
    TOscValuesState s;
    s.time = time;
    s.tau = damping < undamped ? infiniteTau : 2 / damping;
    s.period = twoPiShort / omega;
    s.velocity = v;
    s.deflection = x * (isPendulum ? (1 / (length / 100)) * 180 / piShort : 100);
    return s;
}

TPendulumsState TOscModel::State(double x, double v) const {
    return {x * (isPendulum ? 1 / (length / 100) : 100), v, stiffness, length};
}
