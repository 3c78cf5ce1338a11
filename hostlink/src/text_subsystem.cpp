// The font file and the shared fonts.
#include "hostlink/text_subsystem.h"

#include <vector>

#include "hostlink/display_settings.h"
#include "hostlink/environment.h"
#include "owl/gdiobjec.h"
#include "win/windows.h"

const char* const TTextSubsystem::nativeFontName = "scenekit native";
const char* const TTextSubsystem::symbolFontName = "scenekit symbol";
const char* const TTextSubsystem::scaleFontName = "scenekit scale";
const char* const TTextSubsystem::btnEmbNativeFontName = "scenekit button native";
const char* const TTextSubsystem::btnEmbSymbolFontName = "scenekit button symbol";
const char* const TTextSubsystem::btnNativeFontName = "Arial";
const char* const TTextSubsystem::btnSymbolFontName = "scenekit symbol";
const char* const TTextSubsystem::btn2NativeFontName = "Arial";
const char* const TTextSubsystem::btn2SymbolFontName = "scenekit symbol";

const std::int16_t TTextSubsystem::bigFontSize = 16;
const std::int16_t TTextSubsystem::normalFontSize = 12;
const std::int16_t TTextSubsystem::indexFontSize = 8;
const std::int16_t TTextSubsystem::scaleFontSize = 11;
const std::int16_t TTextSubsystem::btnEmbFontSize = 10;
const std::int16_t TTextSubsystem::btnFontSize = 14;
const std::int16_t TTextSubsystem::btn2FontSize = 14;

TFont* TTextSubsystem::nbFont = nullptr;
TFont* TTextSubsystem::nnFont = nullptr;
TFont* TTextSubsystem::niFont = nullptr;
TFont* TTextSubsystem::sbFont = nullptr;
TFont* TTextSubsystem::snFont = nullptr;
TFont* TTextSubsystem::siFont = nullptr;
TFont* TTextSubsystem::scaleFont = nullptr;
TFont* TTextSubsystem::btnNativeFont = nullptr;
TFont* TTextSubsystem::btnSymbolFont = nullptr;
TFont* TTextSubsystem::btn2NativeFont = nullptr;
TFont* TTextSubsystem::btn2SymbolFont = nullptr;

namespace {

// The public font pointers, in the order the fonts are deleted.
TFont** const kFontSlots[] = {
    &TTextSubsystem::nbFont,         &TTextSubsystem::nnFont,
    &TTextSubsystem::niFont,         &TTextSubsystem::sbFont,
    &TTextSubsystem::snFont,         &TTextSubsystem::siFont,
    &TTextSubsystem::scaleFont,      &TTextSubsystem::btnNativeFont,
    &TTextSubsystem::btnSymbolFont,  &TTextSubsystem::btn2NativeFont,
    &TTextSubsystem::btn2SymbolFont,
};

std::unique_ptr<TFont> MakeFont(const char* face, int height, int weight) {
    return std::make_unique<TFont>(face, height, 0, 0, 0, weight, BYTE(DEFAULT_PITCH), false, false,
                                   false, BYTE(DEFAULT_CHARSET), BYTE(OUT_DEFAULT_PRECIS),
                                   BYTE(CLIP_DEFAULT_PRECIS), BYTE(DEFAULT_QUALITY));
}

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

void BroadcastFontChange() {
    std::vector<HWND> windows;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows) {
        if (IsWindow(hwnd)) {
            SendMessage(hwnd, WM_FONTCHANGE, 0, 0);
        }
    }
}

std::string FontFile() {
    return TEnvironment::startPath + TEnvironment::fontLib;
}

}  // namespace

TTextSubsystem::TTextSubsystem() {
    AddFontResource(FontFile().c_str());
    BroadcastFontChange();
    try {
        CreateFonts();
    } catch (...) {
        RemoveFontResource(FontFile().c_str());
        throw;
    }
    for (std::size_t i = 0; i < kFonts; ++i) {
        *kFontSlots[i] = fonts[i].get();
    }
}

void TTextSubsystem::CreateFonts() {
    enum { kNb, kNn, kNi, kSb, kSn, kSi, kScale, kBtnNative, kBtnSymbol, kBtn2Native, kBtn2Symbol };
    fonts[kNb] = MakeFont(nativeFontName, bigFontSize, FW_BOLD);
    fonts[kNn] = MakeFont(nativeFontName, normalFontSize, FW_BOLD);
    fonts[kNi] = MakeFont(nativeFontName, indexFontSize, FW_NORMAL);
    fonts[kSb] = MakeFont(symbolFontName, bigFontSize, FW_BOLD);
    fonts[kSn] = MakeFont(symbolFontName, normalFontSize, FW_BOLD);
    fonts[kSi] = MakeFont(symbolFontName, indexFontSize, FW_NORMAL);
    fonts[kScale] = MakeFont(scaleFontName, scaleFontSize, FW_NORMAL);
    if (TButtonStyle::buttonFont == 2) {
        fonts[kBtnNative] = MakeFont(btnEmbNativeFontName, btnEmbFontSize, FW_BOLD);
        fonts[kBtn2Native] = std::make_unique<TFont>(*fonts[kBtnNative]);
        fonts[kBtnSymbol] = MakeFont(btnEmbSymbolFontName, btnEmbFontSize, FW_BOLD);
        fonts[kBtn2Symbol] = std::make_unique<TFont>(*fonts[kBtnSymbol]);
    } else {
        const int weight = TButtonStyle::buttonFont == 1 ? FW_BOLD : FW_NORMAL;
        fonts[kBtnNative] = MakeFont(btnNativeFontName, btnFontSize, weight);
        fonts[kBtn2Native] = MakeFont(btn2NativeFontName, btn2FontSize, weight);
        fonts[kBtnSymbol] = MakeFont(btnSymbolFontName, btnFontSize, weight);
        fonts[kBtn2Symbol] = MakeFont(btn2SymbolFontName, btn2FontSize, weight);
    }
}

TTextSubsystem::~TTextSubsystem() {
    for (std::size_t i = 0; i < kFonts; ++i) {
        *kFontSlots[i] = nullptr;
        fonts[i].reset();
    }
    if (RemoveFontResource(FontFile().c_str())) {
        BroadcastFontChange();
    }
}
