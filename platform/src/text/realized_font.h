// A logical font realised at its size: metrics, advances and monochrome glyph bitmaps of all 256
// byte values, made once and immutable afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win/wingdi.h"

namespace platform::text {

// One horizontal run of set pixels of a glyph: row dy relative to the baseline (negative above),
// columns [x0, x1) relative to the pen position.
struct GlyphRun {
    std::int16_t dy;
    std::int16_t x0;
    std::int16_t x1;
};

struct Glyph {
    int advance = 0;             // pixels, hinted
    unsigned index = 0;          // glyph index in the face
    std::uint32_t runBegin = 0;  // runs [runBegin, runEnd) of RealizedFont::runs
    std::uint32_t runEnd = 0;
    // Bounds of the set pixels relative to the pen and baseline (empty when left >= right).
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct RealizedFont {
    std::string faceName;
    TEXTMETRIC tm{};
    int ppem = 0;
    bool symbol = false;  // byte b shows the glyph of U+F000 + b
    bool underline = false;
    bool strikeOut = false;
    // Line positions below the baseline (negative above) and thicknesses, pixels.
    int underlinePos = 1;
    int underlineSize = 1;
    int strikePos = -3;
    int strikeSize = 1;
    std::array<Glyph, 256> glyphs{};
    std::vector<GlyphRun> runs;

    int Advance(unsigned char b) const { return glyphs[b].advance; }
};

// The realised font of a LOGFONT, from a cache keyed by the LOGFONT (cleared when faces are
// added or removed; fonts already handed out keep working).
std::shared_ptr<RealizedFont> Realize(const LOGFONT& lf);
void ClearFontCache();

}  // namespace platform::text
