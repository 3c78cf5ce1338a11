// The sixteen named colours of the markup language, in the order of their index.
#pragma once

#include <array>
#include <cstddef>

#include "owl/color.h"

struct TMetaTextPaletteEntry {
    const char* name;
    TColor colour;
};

// Must match the number of rows below: an extra row fails to compile, while a missing one leaves a
// trailing entry with a null name.
inline constexpr std::size_t metaTextPaletteSize = 16;

// Row order matters, since the one-character colour commands select by position: 4 is red, e is
// 14, yellow. Row 12, lred, is reached by name, as c begins a named colour.
inline constexpr std::array<TMetaTextPaletteEntry, metaTextPaletteSize> metaTextPalette{{
    {"black", TColor(0, 0, 0)},
    {"blue", TColor(0, 0, 128)},
    {"green", TColor(0, 128, 0)},
    {"cyan", TColor(0, 128, 128)},
    {"red", TColor(128, 0, 0)},
    {"magenta", TColor(128, 0, 128)},
    {"brown", TColor(128, 128, 0)},
    {"lgray", TColor(192, 192, 192)},
    {"dgray", TColor(128, 128, 128)},
    {"lblue", TColor(0, 0, 255)},
    {"lgreen", TColor(0, 255, 0)},
    {"lcyan", TColor(0, 255, 255)},
    {"lred", TColor(255, 0, 0)},
    {"lmagenta", TColor(255, 0, 255)},
    {"yellow", TColor(255, 255, 0)},
    {"white", TColor(255, 255, 255)},
}};
