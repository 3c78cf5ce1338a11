// The display and run settings.
#include "hostlink/display_settings.h"
#include "hostlink/run_settings.h"

std::int16_t TButtonStyle::style = 0;
std::int16_t TButtonStyle::enableCBBitmaps = 1;
std::int16_t TButtonStyle::buttonFont = 0;
std::int16_t TBarChartStyle::style = 1;

std::uint16_t TSCCustomValues::speed = 20;
std::int16_t TSCCustomValues::pseudoPassedTicks = 1;
std::int16_t TSCCustomValues::periodOfUpdating = 1000;
std::int16_t TSCCustomValues::isRunningAll = 1;
std::int16_t TSCCustomValues::isRunningIcons = 1;

void TSCCustomValues::SetSpeed(unsigned newSpeed) {
    if (newSpeed < kMinSpeed) {
        newSpeed = kMinSpeed;
    } else if (newSpeed > kMaxSpeed) {
        newSpeed = kMaxSpeed;
    }
    speed = static_cast<std::uint16_t>(newSpeed);
}
