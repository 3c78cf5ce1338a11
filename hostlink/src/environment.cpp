// The process environment: paths, settings, colours and fonts, filled by the first
// TEnvironment and released by the last.
#include "hostlink/environment.h"

#include "hostlink/string_helpers.h"
#include "owl/profile.h"

std::int16_t TEnvironment::refs = 0;
std::unique_ptr<TTextSubsystem> TEnvironment::textSubsystem;

std::string TEnvironment::startPath;
std::string TEnvironment::commonHlpFullName;
std::string TEnvironment::defaultIniFullName;
std::string TEnvironment::cacheIniFullName;

const char* const TEnvironment::commonHlp = "simcontrol.HLP";
const char* const TEnvironment::defaultIni = "DEFAULT.INI";
const char* const TEnvironment::cacheIni = "CACHE.INI";
const char* const TEnvironment::fontLib = "scenekit.FON";
const char* const TEnvironment::scenekitLib = "scenekit.DLL";
const char* const TEnvironment::simExt = ".SIM";
const char* const TEnvironment::cacheMode = "cacheMode";
const char* const TEnvironment::customIniSection = "Customize ZRN Simulations";
const char* const TEnvironment::colorSetEntry = "colorSet";
const char* const TEnvironment::buttonStyleEntry = "buttonStyle";
const char* const TEnvironment::enableCBBitmapsEntry = "enableCBBitmaps";
const char* const TEnvironment::buttonFontEntry = "buttonFont";
const char* const TEnvironment::barChartStyleEntry = "barChartStyle";
const char* const TEnvironment::speedEntry = "speed";
const char* const TEnvironment::pseudoPassedTicksEntry = "pseudoPassedTicks";
const char* const TEnvironment::periodOfUpdatingEntry = "periodOfUpdating";
const char* const TEnvironment::isRunningAllEntry = "isRunningAll";
const char* const TEnvironment::isRunningIconsEntry = "isRunningIcons";

TEnvironment::TEnvironment(const char* programPath) {
    if (refs == 0) {
        // Counted only once everything is set up: a constructor that throws leaves no count.
        Initialize(programPath);
    }
    ++refs;
}

TEnvironment::~TEnvironment() {
    if (refs > 0 && --refs == 0) {
        Release();
    }
}

void TEnvironment::Initialize(const char* programPath) {
    startPath = GetStartDir(programPath);
    commonHlpFullName = startPath + commonHlp;
    cacheIniFullName = startPath + cacheIni;
    defaultIniFullName = startPath + defaultIni;

    const TProfile display(customIniSection, defaultIniFullName.c_str());
    const TProfile system(customIniSection);

    // Profile integers are 16-bit: "-1" reads as -1 here, as 65535 where compared unsigned.
    const int colorSet = display.GetInt(colorSetEntry, 0);
    TColour::SetCustomColorsSet(
        static_cast<TColour::TCustomColorsSet>(colorSet >= 0 && colorSet < 2 ? colorSet : 0));

    const auto buttonStyle = static_cast<std::uint16_t>(display.GetInt(buttonStyleEntry, 0));
    TButtonStyle::style = static_cast<std::int16_t>(buttonStyle < 2 ? buttonStyle : 0);
    TButtonStyle::enableCBBitmaps = display.GetInt(enableCBBitmapsEntry, 1) != 0 ? 1 : 0;
    TButtonStyle::buttonFont = static_cast<std::int16_t>(display.GetInt(buttonFontEntry, 0));
    const auto barChartStyle = static_cast<std::uint16_t>(display.GetInt(barChartStyleEntry, 1));
    TBarChartStyle::style = static_cast<std::int16_t>(barChartStyle < 2 ? barChartStyle : 1);

    TSCCustomValues::SetSpeed(static_cast<std::uint16_t>(system.GetInt(speedEntry, 20)));
    TSCCustomValues::pseudoPassedTicks =
        static_cast<std::int16_t>(system.GetInt(pseudoPassedTicksEntry, 1));
    TSCCustomValues::periodOfUpdating =
        static_cast<std::int16_t>(system.GetInt(periodOfUpdatingEntry, 1000));
    TSCCustomValues::isRunningAll = static_cast<std::int16_t>(system.GetInt(isRunningAllEntry, 1));
    TSCCustomValues::isRunningIcons =
        static_cast<std::int16_t>(system.GetInt(isRunningIconsEntry, 1));

    textSubsystem = std::make_unique<TTextSubsystem>();
}

void TEnvironment::Release() {
    textSubsystem.reset();
    TProfile system(customIniSection);
    system.WriteInt(speedEntry, static_cast<int>(TSCCustomValues::speed));
    system.WriteInt(pseudoPassedTicksEntry, TSCCustomValues::pseudoPassedTicks);
    system.WriteInt(periodOfUpdatingEntry, TSCCustomValues::periodOfUpdating);
    system.WriteInt(isRunningAllEntry, TSCCustomValues::isRunningAll);
    system.WriteInt(isRunningIconsEntry, TSCCustomValues::isRunningIcons);
}
