// The payload the test module's field raises after each step, checked by the tests in another
// library.
#pragma once

#include <cstdint>

// Raised by the field (ID_FIELD) with evFieldStepped after every step it draws.
struct TTestSimsFieldState {
    std::int32_t steps;
    std::int32_t balls;
};

// The module's event bit of that report.
inline constexpr int evFieldSteppedBit = 4;
