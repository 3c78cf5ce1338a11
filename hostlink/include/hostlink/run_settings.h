// Run settings of the simulation manager, read from and written back to the system profile.
#pragma once

#include <cstdint>

class TSCCustomValues {
  public:
    static constexpr unsigned kMinSpeed = 10;
    static constexpr unsigned kMaxSpeed = 80;

    static std::uint16_t speed;  // always within 10..80
    static std::int16_t pseudoPassedTicks;
    static std::int16_t periodOfUpdating;
    static std::int16_t isRunningAll;
    static std::int16_t isRunningIcons;

    // Stores the speed clamped to 10..80 (compared as unsigned).
    static void SetSpeed(unsigned newSpeed);

    static unsigned GetSpeed() { return speed; }
    static int GetPseudoPassedTicks() { return pseudoPassedTicks; }
    static int GetPeriodOfUpdating() { return periodOfUpdating; }
    static int GetIsRunningAll() { return isRunningAll; }
    static int GetIsRunningIcons() { return isRunningIcons; }
    static void SetPseudoPassedTicks(int value) { pseudoPassedTicks = std::int16_t(value); }
    static void SetPeriodOfUpdating(int value) { periodOfUpdating = std::int16_t(value); }
    static void SetIsRunningAll(int value) { isRunningAll = std::int16_t(value); }
    static void SetIsRunningIcons(int value) { isRunningIcons = std::int16_t(value); }
};
