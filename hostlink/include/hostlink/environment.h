// TEnvironment: the process environment. The first object reads the settings, chooses the
// colours and creates the fonts; the last one releases the fonts and writes the run settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/colour.h"
#include "hostlink/display_settings.h"
#include "hostlink/run_settings.h"
#include "hostlink/text_subsystem.h"

class TEnvironment {
  public:
    static std::int16_t refs;  // living TEnvironment objects
    static std::unique_ptr<TTextSubsystem> textSubsystem;

    static std::string startPath;  // directory of the program, with its final separator
    static std::string commonHlpFullName;
    static std::string defaultIniFullName;
    static std::string cacheIniFullName;

    static const char* const commonHlp;
    static const char* const defaultIni;
    static const char* const cacheIni;
    static const char* const fontLib;
    static const char* const scenekitLib;
    static const char* const simExt;
    static const char* const cacheMode;
    static const char* const customIniSection;
    static const char* const colorSetEntry;
    static const char* const buttonStyleEntry;
    static const char* const enableCBBitmapsEntry;
    static const char* const buttonFontEntry;
    static const char* const barChartStyleEntry;
    static const char* const speedEntry;
    static const char* const pseudoPassedTicksEntry;
    static const char* const periodOfUpdatingEntry;
    static const char* const isRunningAllEntry;
    static const char* const isRunningIconsEntry;

    // programPath: the path of the program; its directory becomes the start directory.
    explicit TEnvironment(const char* programPath);
    ~TEnvironment();
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

  private:
    static void Initialize(const char* programPath);
    static void Release();
};
