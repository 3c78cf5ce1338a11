// TTextSubsystem: the font file of the start directory and the eleven shared fonts. Only
// TEnvironment creates it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class TFont;

class TTextSubsystem {
  public:
    static const char* const nativeFontName;
    static const char* const symbolFontName;
    static const char* const scaleFontName;
    static const char* const btnEmbNativeFontName;
    static const char* const btnEmbSymbolFontName;
    static const char* const btnNativeFontName;
    static const char* const btnSymbolFontName;
    static const char* const btn2NativeFontName;
    static const char* const btn2SymbolFontName;

    static const std::int16_t bigFontSize;
    static const std::int16_t normalFontSize;
    static const std::int16_t indexFontSize;
    static const std::int16_t scaleFontSize;
    static const std::int16_t btnEmbFontSize;
    static const std::int16_t btnFontSize;
    static const std::int16_t btn2FontSize;

    // The shared fonts; null while no TTextSubsystem exists. n/s: native or symbol face;
    // b/n/i: big, normal or index size.
    static TFont* nbFont;
    static TFont* nnFont;
    static TFont* niFont;
    static TFont* sbFont;
    static TFont* snFont;
    static TFont* siFont;
    static TFont* scaleFont;
    static TFont* btnNativeFont;
    static TFont* btnSymbolFont;
    static TFont* btn2NativeFont;
    static TFont* btn2SymbolFont;

    // Registers the font file (TEnvironment::startPath + fontLib), tells the top-level windows
    // and creates the fonts, the button fonts after TButtonStyle::buttonFont.
    TTextSubsystem();
    // Deletes the fonts, then removes the font file (telling the windows when that worked).
    ~TTextSubsystem();
    TTextSubsystem(const TTextSubsystem&) = delete;
    TTextSubsystem& operator=(const TTextSubsystem&) = delete;

  private:
    void CreateFonts();

    static constexpr std::size_t kFonts = 11;
    std::array<std::unique_ptr<TFont>, kFonts> fonts;
};
